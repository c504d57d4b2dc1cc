/** Greets each name. */
@file:JvmName("Hello")
package org.example

data class Person(val name: String, val age: Int = 0x1F)

fun main(args: Array<String>) {
    val people = listOf(Person("Ada"), Person("Linus", 1_000))
    for (p in people) println("Hello, ${p.name}!\n" + 'x' + '\'' + 1.5e3f)
    val raw = """C:\dir "quoted"
        second line"""
    val n: Long? = null // none
    /* block */ if (n == null) return
}
