@dataclass(frozen=True)
class Point:  # a comment
    """Docstring
    over two lines."""
    label = r'\d+' + b"\x00" + f"{x!r}" + '''it's'''
    size = 0x1F + 1_000 + 1.5e3 + 2j
    def show(self, other=None):
        return print(self) if not other else len(other)
match = "unclosed
