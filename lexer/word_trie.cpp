// TWordTrie: registering words character by character.
#include "lexer/word_trie.h"

namespace orvik {

// Files words in a trie of sibling lists, one level per character, so that words with a common
// start share its nodes.
TWordNode& TWordTrie::Insert(std::string_view Text) {
  // The root is a space node, so on the first level Last is set whenever a node must be appended.
  if (!Root) Root = &NewNode();
  TWordNode* List = Root;
  TWordNode* Previous = nullptr;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    const std::uint8_t Ch = FoldChar(static_cast<std::uint8_t>(Text[I]));
    TWordNode* Node = List;
    TWordNode* Last = nullptr;
    while (Node && Node->Ch != Ch) {
      Last = Node;
      Node = Node->Sibling;
    }
    if (!Node) {
      Node = &NewNode();
      Node->Ch = Ch;
      if (Last)
        Last->Sibling = Node;
      else
        Previous->Child = Node;
    }
    if (I == 0 && !Index[Ch]) Index[Ch] = Node;
    Previous = Node;
    List = Node->Child;
  }
  return *Previous;
}

} // namespace orvik
