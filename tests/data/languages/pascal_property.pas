type
  TBox = class
    property Size: Integer read FSize write SetSize;
  end;
begin
  Count := read;
end.
