    /* Used to shift left or right for a partial word mask */
    private static final long WORD_MASK = 0xffffffffffffffffL;

    /**
     * @serialField bits long[]
     */
    @java.io.Serial
    private static final ObjectStreamField[] serialPersistentFields = {
        new ObjectStreamField("bits", long[].class),
    };
    char c = '\''; double d = 1.5e3 + .75f + 1_000; // a mix
    String block = """
        text "block" here""";
    if (o == null || !(o instanceof BitSet set)) return false;
    String open = "unclosed
