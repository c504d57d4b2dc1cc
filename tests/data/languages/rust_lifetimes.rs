//! libc - Raw FFI bindings to platforms' system libraries
#![allow(bad_style, overflowing_literals, improper_ctypes, unknown_lints)]
/// A pointer to an opaque type.
#[cfg_attr(feature = "extra_traits", derive(Debug))]
pub struct Entry<'a> { name: &'a str, c: char }

impl<'a> Entry<'a> {
    pub const MAX: u32 = 0xFFFF_FFFF; /* block
    comment */
    fn new(name: &'a str) -> Option<Self> {
        let quote = '\''; let letter = 'x'; let s = b"bytes\n";
        let raw = r#"a "raw" string"#; let f = 1.5e3_f64;
        if name.is_empty() { None } else { Some(Entry { name, c: 'a' }) }
    }
}
