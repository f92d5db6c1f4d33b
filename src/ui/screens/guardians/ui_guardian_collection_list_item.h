// One row of the collections page: the collection's state, its name with how many of its guardians are held, its
// bonuses, and the mark of a collection completed since the last visit.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace halcyra {

namespace TXGameTable {
struct XML_GameData_guardian_collection_infoData;
}

class Label;
class Sprite;

class UIGuardianCollectionListItem : public Component {
public:
    using Collection = TXGameTable::XML_GameData_guardian_collection_infoData;

    static void Describe(Type<UIGuardianCollectionListItem>& type);

    void SetData(const Collection& row);
    void ClickItem();
    // Back to the sprite of its state.
    void Deselect();
    // Whether the row is lit as the one whose guardians are shown under it.
    bool IsOpen() const;

    Ref<Sprite> statusIcon;
    Ref<Label> titleLabel;
    Ref<Label> statLabel;
    Ref<Node> newicon;
    Ref<Node> openObj;
    std::string baseSprName;
    const Collection* collectionData = nullptr;
    int clearCount = 0;

private:
    // The mark of its state, or the open mark with the row lit.
    void ShowOpen(bool isOpen);
};

}  // namespace halcyra
