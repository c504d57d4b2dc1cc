auto s = u8"caf\xc3\xa9 \"q\"" L"wide" 'x' '\'';
auto r = R"(raw "quoted" text)";
unsigned long n = 0x1Fu + 0b101 + 1'000 + 1.5e3f + 07ULL;
if (p != nullptr && !done) return true; /* open
comment */ class A : public B { virtual ~A() = default; };
"unclosed string
