/*
 * Fills a confirmation box from one guild's record, shows it, and sends the join request when the
 * player agrees. openPopup writes the labels, keeps the guild's name and activates the box;
 * clickOk sends that kept name, so openPopup has to run first. Both buttons hide the box, and
 * clickOk does so without waiting for an answer.
 */
#include "ui/screens/guild/ui_guild_join_popup.h"

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "net/protocol/guild_protocols.h"
#include "world/guild/guild_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIGuildJoinPopup);

namespace {

struct Wording {
    const char* title;
    const char* question;
    const char* ok;
};

constexpr Wording kJoinAtOnce{"길드 가입", "이 길드에 바로 가입할까요?", "가입"};
constexpr Wording kApply{"길드 가입 신청", "이 길드에 가입을 신청할까요?", "신청"};

}  // namespace

void UIGuildJoinPopup::Describe(Type<UIGuildJoinPopup>& type) {
    type.Base<UIPopupBase>();
    type.Field("mark1", &UIGuildJoinPopup::mark1);
    type.Field("mark2", &UIGuildJoinPopup::mark2);
    type.Field("levelLabel", &UIGuildJoinPopup::levelLabel);
    type.Field("nameLabel", &UIGuildJoinPopup::nameLabel);
    type.Field("masterNameLabel", &UIGuildJoinPopup::masterNameLabel);
    type.Field("countLabel", &UIGuildJoinPopup::countLabel);
    type.Field("titleLabel", &UIGuildJoinPopup::titleLabel);
    type.Field("questionLabel", &UIGuildJoinPopup::questionLabel);
    type.Field("okLabel", &UIGuildJoinPopup::okLabel);
    type.Method("clickOk", &UIGuildJoinPopup::clickOk);
    type.Method("clickCancel", &UIGuildJoinPopup::clickCancel);
}

// A null guild leaves the box as it was, hidden or shown. With 12 members and a limit of 30 for
// the guild's level, countLabel reads "12 / 30".
void UIGuildJoinPopup::openPopup(const Shared<GuildData>& guild) {
    if (!guild) return;
    GuildManager::SetGuildMark(*mark1, *mark2, guild->Mark);
    levelLabel->SetText("Lv." + std::to_string(guild->Level));
    nameLabel->SetText(guild->Name);
    masterNameLabel->SetText(guild->Master_Name);
    countLabel->SetText(std::to_string(guild->MemberCount) + " / " +
                        std::to_string(GuildManager::GuildMaxNum(guild->Level)));
    // The bit changes the wording alone; clickOk sends the same request in both cases.
    const Wording& wording = (guild->InfoBit & GIF_AUTO_JOIN) != 0 ? kJoinAtOnce : kApply;
    titleLabel->SetText(wording.title);
    questionLabel->SetText(wording.question);
    okLabel->SetText(wording.ok);
    // Kept as the request's key, since clickOk has no access to the record.
    guildName = guild->Name;
    SetActive(true);
}

void UIGuildJoinPopup::clickOk() {
    Network_Send::instance->C2G_Guild_Join_Request(guildName);
    SetActive(false);
}

void UIGuildJoinPopup::clickCancel() {
    SetActive(false);
}

}  // namespace halcyra
