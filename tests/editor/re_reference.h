// A reference matcher for the regular-expression tests: the same language read into a tree and
// matched by plain recursion with continuations on a string, recording the same positions.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvik::testing {

// Works out what a regular-expression search should find, so that another matcher can be checked
// against it. TRefParser builds a tree of TRefNode from the pattern, and TRefMatcher tries that
// tree at one start after another. Every matching step receives the rest of the pattern as a
// continuation and returns false to send its caller on to the next choice, so the first complete
// match wins, not the longest. The positions recorded so far travel in a TState that is copied
// along the way, so a failed attempt leaves no entries behind.
struct TRefNode {
  enum TKind { Chars, Text, LineStart, LineEnd, Group, Alternation, Sequence, Repeat };
  explicit TRefNode(TKind K) : Kind(K) {}

  TKind Kind;
  std::bitset<256> Members; // Chars: the characters it takes
  std::string Literal;      // Text: a quoted string
  char Op = 0;              // Repeat: '*', '+' or '?'
  int GroupNo = 0;
  std::vector<TRefNode> Children;

  // One character exactly: repeated by counting, recorded once for the whole run.
  bool OneChar() const { return Kind == Chars || (Kind == Text && Literal.size() == 1); }
};

// The result of a search: no match, or the recorded element starts and the end.
struct TRefMatch {
  bool Found = false;
  std::vector<std::int32_t> Positions;
  std::int32_t End = -1;
  bool operator==(const TRefMatch&) const = default;
};

// Reads a valid pattern (the tests generate only valid ones) into a tree.
class TRefParser {
public:
  // Only a reference to the pattern is kept, so the string has to outlive the parser.
  explicit TRefParser(const std::string& Pattern) : P(Pattern) {}
  TRefNode Parse() {
    TRefNode Root = Expression();
    if (I != P.size()) throw std::logic_error("reference parser: junk after " + P.substr(0, I));
    return Root;
  }

private:
  TRefNode Expression() {
    TRefNode Alt{TRefNode::Alternation};
    Alt.Children.push_back(Branch());
    while (I < P.size() && P[I] == '|') {
      ++I;
      Alt.Children.push_back(Branch());
    }
    return Alt;
  }
  TRefNode Branch() {
    TRefNode Seq{TRefNode::Sequence};
    while (I < P.size() && P[I] != '|' && P[I] != ')') {
      TRefNode Atom = ReadAtom();
      // One operator is taken per atom. A second one, as in "a**", is read by the next ReadAtom as
      // an ordinary character. A branch without atoms gives an empty Sequence, which matches the
      // empty string.
      if (I < P.size() && (P[I] == '*' || P[I] == '+' || P[I] == '?')) {
        TRefNode Rep{TRefNode::Repeat};
        Rep.Op = P[I++];
        Rep.Children.push_back(std::move(Atom));
        Atom = std::move(Rep);
      }
      Seq.Children.push_back(std::move(Atom));
    }
    return Seq;
  }
  TRefNode ReadAtom() {
    const char C = P[I++];
    TRefNode Node{TRefNode::Chars};
    switch (C) {
    case '^':
      return TRefNode{TRefNode::LineStart};
    case '$':
      return TRefNode{TRefNode::LineEnd};
    case '.':
      Node.Members.set();
      Node.Members.reset('\r');
      return Node;
    case '(': {
      TRefNode Group{TRefNode::Group};
      // The number is taken before the inside is read, so groups count by their opening
      // parentheses: in "((a)b)" the outer one is 1 and the inner one 2.
      Group.GroupNo = ++Groups;
      Group.Children.push_back(Expression());
      ++I; // ")"
      return Group;
    }
    case '"': {
      TRefNode Text{TRefNode::Text};
      while (P[I] != '"') Text.Literal += P[I] == '\\' ? (++I, Escape()) : P[I++];
      ++I;
      return Text;
    }
    case '[': {
      bool Negated = P[I] == '^';
      if (Negated) ++I;
      while (P[I] != ']') {
        const unsigned char Low = Member();
        unsigned char High = Low;
        // A "-" right after a member makes a range, so a literal one there has to be written "\-".
        if (P[I] == '-') {
          ++I;
          High = Member();
        }
        // Ch is an int because High may be 255, where an unsigned char would wrap to 0 and the
        // loop would not end. "[a-c]" sets 97 to 99.
        for (int Ch = Low; Ch <= High; ++Ch) Node.Members.set(static_cast<std::size_t>(Ch));
      }
      ++I;
      // The flip covers all 256 values, so "[^a]" takes the line break too, unlike ".".
      if (Negated) Node.Members.flip();
      return Node;
    }
    case '\\':
      // Where char is signed, "\xE9" comes back as -23. The cast makes it 233; without it the
      // index would be huge and set would throw.
      Node.Members.set(static_cast<unsigned char>(Escape()));
      return Node;
    default:
      Node.Members.set(static_cast<unsigned char>(C));
      return Node;
    }
  }
  unsigned char Member() {
    return static_cast<unsigned char>(P[I] == '\\' ? (++I, Escape()) : P[I++]);
  }
  // The escapes the tests write: \xHH, \n (carriage return), \t, \s, any other character itself.
  char Escape() {
    const char C = P[I++];
    switch (C) {
    case 'x': {
      const int Value = std::stoi(P.substr(I, 2), nullptr, 16);
      I += 2;
      return static_cast<char>(Value);
    }
    case 'n':
      return '\r';
    case 't':
      return '\t';
    case 's':
      return ' ';
    default:
      return C;
    }
  }

  const std::string& P;
  std::size_t I = 0;
  int Groups = 0;
};

// Matches a tree on a text whose line breaks are single carriage returns.
class TRefMatcher {
public:
  TRefMatcher(const TRefNode& Root, const std::string& Text) : Root(Root), T(Text) {}

  // The first match at or after From, trying every start up to the text's end.
  TRefMatch SearchForward(std::int32_t From) {
    // The end itself is a valid start, since a pattern such as "a*" or "$" can match there without
    // taking a character.
    for (std::int32_t Start = From; Start <= Size(); ++Start) {
      TState State;
      TRefMatch Result;
      const bool Found = Match(Root, Start, State, [&](std::int32_t End, TState& Final) {
        Result = {true, {Final.Positions.begin(), Final.Positions.begin() + Final.Count}, End};
        return true;
      });
      if (Found) return Result;
    }
    return {};
  }

private:
  // Only the first Count entries of Positions are valid. Marks is indexed by group number, which
  // starts at 1, so a pattern may have at most nine groups.
  struct TState {
    std::vector<std::int32_t> Positions = std::vector<std::int32_t>(256);
    int Count = 0;
    int Marks[10] = {};
  };
  using TNext = std::function<bool(std::int32_t, TState&)>;

  std::int32_t Size() const { return static_cast<std::int32_t>(T.size()); }
  static void Record(TState& S, std::int32_t Pos) {
    // The exception leaves the whole search; it does not count as a failed branch that could be
    // retried with fewer repeats.
    if (S.Count >= 255) throw std::length_error("more than 255 positions");
    S.Positions[static_cast<std::size_t>(S.Count++)] = Pos;
  }
  bool Takes(const TRefNode& N, std::int32_t Pos) const {
    if (Pos >= Size()) return false;
    const auto Ch = static_cast<unsigned char>(T[static_cast<std::size_t>(Pos)]);
    return N.Kind == TRefNode::Chars ? N.Members.test(Ch)
                                     : Ch == static_cast<unsigned char>(N.Literal[0]);
  }

  // S is passed by value, so whatever a step records is gone when it returns false and the caller
  // can go on with its own state.
  bool Match(const TRefNode& N, std::int32_t Pos, TState S, const TNext& Next) {
    switch (N.Kind) {
    case TRefNode::Chars:
      if (!Takes(N, Pos)) return false;
      Record(S, Pos);
      return Next(Pos + 1, S);
    case TRefNode::Text:
      if (T.compare(static_cast<std::size_t>(Pos), N.Literal.size(), N.Literal) != 0 ||
          Pos + static_cast<std::int32_t>(N.Literal.size()) > Size())
        return false;
      Record(S, Pos);
      return Next(Pos + static_cast<std::int32_t>(N.Literal.size()), S);
    case TRefNode::LineStart:
      return (Pos == 0 || T[static_cast<std::size_t>(Pos) - 1] == '\r') && Next(Pos, S);
    case TRefNode::LineEnd:
      return (Pos == Size() || T[static_cast<std::size_t>(Pos)] == '\r') && Next(Pos, S);
    case TRefNode::Group: {
      Record(S, Pos);
      const int Outer = S.Marks[N.GroupNo];
      S.Marks[N.GroupNo] = S.Count;
      return Match(N.Children[0], Pos, S, [&](std::int32_t End, TState& Inner) {
        TState After = Inner;
        // Cuts off what was recorded inside the group and keeps the group's own start. "(ab)c" on
        // "abc" records 0 for the group, then 0 and 1 inside; the cut leaves 0, and "c" adds 2,
        // giving 0 and 2.
        After.Count = After.Marks[N.GroupNo];
        After.Marks[N.GroupNo] = Outer;
        return Next(End, After);
      });
    }
    case TRefNode::Alternation:
      for (const TRefNode& Alternative : N.Children)
        if (Match(Alternative, Pos, S, Next)) return true;
      return false;
    case TRefNode::Sequence:
      return MatchSequence(N, 0, Pos, S, Next);
    case TRefNode::Repeat:
      return MatchRepeat(N, Pos, S, Next);
    }
    return false;
  }

  bool MatchSequence(const TRefNode& N, std::size_t From, std::int32_t Pos, TState& S,
                     const TNext& Next) {
    // The elements after this one run inside its continuation, so when a later element fails, an
    // earlier one can still try another alternative or a shorter run.
    if (From == N.Children.size()) return Next(Pos, S);
    return Match(N.Children[From], Pos, S, [&](std::int32_t After, TState& State) {
      return MatchSequence(N, From + 1, After, State, Next);
    });
  }

  bool MatchRepeat(const TRefNode& N, std::int32_t Pos, TState& S, const TNext& Next) {
    const TRefNode& X = N.Children[0];
    if (N.Op == '?') {
      if (Match(X, Pos, S, Next)) return true;
      return Next(Pos, S);
    }
    if (X.OneChar()) {
      TState Counted = S;
      Record(Counted, Pos);
      std::int32_t Run = 0;
      while (Takes(X, Pos + Run)) ++Run;
      // Longest run first. "a*ab" on "aab" counts a run of 2, fails to find another "a" at 2, then
      // gives one back and matches with positions 0, 1 and 2. The start is recorded even for a run
      // of 0.
      for (std::int32_t Taken = Run; Taken >= (N.Op == '+' ? 1 : 0); --Taken) {
        TState Try = Counted;
        if (Next(Pos + Taken, Try)) return true;
      }
      return false;
    }
    // Any other operand loops: once more, or stop (at least once for "+").
    const TNext Loop = [&](std::int32_t After, TState& State) {
      return MatchLoop(X, After, State, Next);
    };
    if (N.Op == '+') return Match(X, Pos, S, Loop);
    return MatchLoop(X, Pos, S, Next);
  }

  // Unlike a counted run, each round records its own positions: "(ab)*" on "abab" gives 0 and 2. X
  // has to take something in every round, as the recursion turns back only when a match fails.
  bool MatchLoop(const TRefNode& X, std::int32_t Pos, TState& S, const TNext& Next) {
    if (Match(X, Pos, S,
              [&](std::int32_t After, TState& State) { return MatchLoop(X, After, State, Next); }))
      return true;
    return Next(Pos, S);
  }

  const TRefNode& Root;
  const std::string& T;
};

} // namespace orvik::testing
