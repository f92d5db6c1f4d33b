// Asks whether to join a guild, which it shows: at once where the guild takes members so, else by a request that its
// master answers.
#pragma once

#include <string>

#include "data/records/guild_data.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Label;
class Sprite;

class UIGuildJoinPopup : public UIPopupBase {
public:
    static void Describe(Type<UIGuildJoinPopup>& type);

    void openPopup(const Shared<GuildData>& guild);
    void clickOk();
    void clickCancel();

    Ref<Sprite> mark1;
    Ref<Sprite> mark2;
    Ref<Label> levelLabel;
    Ref<Label> nameLabel;
    Ref<Label> masterNameLabel;
    Ref<Label> countLabel;
    Ref<Label> titleLabel;
    Ref<Label> questionLabel;
    Ref<Label> okLabel;
    std::string guildName;
};

}  // namespace halcyra
