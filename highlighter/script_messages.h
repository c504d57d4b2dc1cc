// Message ids that the script compiler, its report and the highlighter tables raise.
#pragma once

namespace orvik::script_messages {

// Gives each message a distinct numeric id between 4096 and 4137, so that code can refer to a
// message by a constant and not by its text.
constexpr int EqualsExpectedId = 4096;
constexpr int LParenExpectedId = 4097;
constexpr int RParenExpectedId = 4098;
constexpr int CommaExpectedId = 4099;
constexpr int LBracketExpectedId = 4100;
constexpr int RBracketExpectedId = 4101;
constexpr int StringExpectedId = 4102;
constexpr int SyntaxErrorId = 4103;
constexpr int ExpressionExpectedId = 4104;
constexpr int TooManyEditableStylesId = 4105;
constexpr int ValueOutOfByteRangeId = 4106;
constexpr int CharacterRangeErrorId = 4107;
constexpr int DuplicateWordId = 4108;
constexpr int SingleSpecifierExpectedId = 4109;
constexpr int TooManySpecifiersId = 4110;
// The number 4111 is passed over here, so an id cannot be worked out by counting entries from the
// top.
constexpr int DuplicateHandlerId = 4112;
constexpr int AmbiguousStartId = 4113;
constexpr int DuplicateEffectId = 4114;
constexpr int BadFontStyleId = 4115;
constexpr int UnexpectedEofId = 4116;
constexpr int UnknownIdentifierId = 4117;
constexpr int BlankKeyNameId = 4118;
constexpr int KeyRequiredId = 4119;
constexpr int KeyConflictId = 4120;
constexpr int ErrorInScriptId = 4121;
constexpr int OfId = 4122;
constexpr int SectionId = 4123;
constexpr int KeyConflictAndId = 4124;
constexpr int ErrorId = 4125;
constexpr int RangeErrorId = 4126;
// Another gap: 4127 is not assigned in this list.
constexpr int ContextStateRespecifiedId = 4128;
constexpr int DuplicateKeywordId = 4129;
// The ids jump from 4129 to 4134. A new constant needs a value that no other line uses, since the
// compiler accepts two constants with equal values.
constexpr int ColumnExpectedId = 4134;
constexpr int TooManyTabStopsId = 4135;
constexpr int ColumnsOutOfOrderId = 4136;
constexpr int ColumnTooSmallId = 4137;

} // namespace orvik::script_messages
