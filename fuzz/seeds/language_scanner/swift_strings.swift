/// Greets each name.
@discardableResult
func greet(_ names: [String], loud: Bool = false) -> Int {
    for name in names { // each
        print("Hello, \(name)!\n", #"raw \n "quoted""#, 0x1F, 1.5e3, 1_000)
    }
    let poem = """
        multi-line "text"
        """
    #if DEBUG
    guard !names.isEmpty else { return nil ?? 0 }
    #endif
    /* block */ return names.count
}
