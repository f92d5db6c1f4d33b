/*
 * Fills the popup with a guild's mark, name and introduction and then shows it, until the cancel
 * button hides it.
 */
#include "ui/screens/guild/ui_guild_intro_popup.h"

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "world/guild/guild_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIGuildIntroPopup);

void UIGuildIntroPopup::Describe(Type<UIGuildIntroPopup>& type) {
    type.Base<UIPopupBase>();
    type.Field("mark1", &UIGuildIntroPopup::mark1);
    type.Field("mark2", &UIGuildIntroPopup::mark2);
    type.Field("titleLabel", &UIGuildIntroPopup::titleLabel);
    type.Field("text", &UIGuildIntroPopup::text);
    type.Method("clickCancel", &UIGuildIntroPopup::clickCancel);
}

// A null guild changes nothing. The contents are set before the popup is shown, so the previous
// guild's texts don't appear first.
void UIGuildIntroPopup::openIntro(const Shared<GuildData>& guild) {
    if (!guild) return;
    GuildManager::SetGuildMark(*mark1, *mark2, guild->Mark);
    titleLabel->SetText(guild->Name);
    text->SetText(guild->Introduction);
    SetActive(true);
}

void UIGuildIntroPopup::clickCancel() {
    SetActive(false);
}

}  // namespace halcyra
