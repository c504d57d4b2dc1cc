{ brace comment }
(* star comment *)
Line := 'ab' + #13#10 + #$0D;
Mask := $FF00;
// line comment
