/// <summary>Reads the settings.</summary>
#region Settings
[Serializable]
public sealed class Settings : IDisposable {
    private const string Folder = @"C:\Program Files\""Orvik""";
    public int? Count { get; init; } = 0x1F + 1_000 + 2.5e3m;
    public string Title => $"Count: {Count}" + "tab\t" + 'x' + '\'';
    /* a block
       comment */ var raw = """raw "quoted" text""";
    public void Dispose() { if (Count is null) throw new ObjectDisposedException(nameof(Settings)); }
}
#endregion
