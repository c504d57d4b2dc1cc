unit Shapes;

{ Areas and perimeters of a few plane shapes. }

interface

type
  TShape = class
  private
    FName: string;
  public
    constructor Create(const AName: string);
    function Area: Double; virtual; abstract;
    property Name: string read FName;
  end;

  TCircle = class(TShape)
  private
    FRadius: Double;
  public
    constructor Create(ARadius: Double);
    function Area: Double; override;
  end;

implementation

const
  Pi2 = 6.283185307;   // two times pi
  Mask = $FF00;

constructor TShape.Create(const AName: string);
begin
  inherited Create;
  FName := AName;
end;

constructor TCircle.Create(ARadius: Double);
begin
  inherited Create('circle');
  FRadius := ARadius;
end;

function TCircle.Area: Double;
begin
  (* half the perimeter times the radius *)
  Result := Pi2 * FRadius * FRadius / 2;
end;

end.
