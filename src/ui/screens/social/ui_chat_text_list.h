// The chat's own text list: it can also take a line at the top, as the lists are rebuilt from the newest line back.
#pragma once

#include "engine/ui/text_list.h"

namespace halcyra {

class UIChatTextList : public TextList {
public:
    static void Describe(Type<UIChatTextList>& type);

    // Past the limit the top line gives its place to the new one. Without `updateVisible` the list shows the change
    // with its next line.
    void ReverseAdd(const std::string& text, bool updateVisible = true);
    // The list becomes as high as its lines, with a little room between them; the width stays.
    void LabelSizeRebuild();
};

}  // namespace halcyra
