/*
 * Plays lists of lines in two coroutines, one for the talk scene and one for the help box.
 * CollectLines() gathers the rows beforehand; TalkRoutine() shows them one by one through
 * ShowLine() and polls `skipTalk` and `finishTalk`, which the click handlers and Update() set. The
 * handles `runTalk` and `runHelp` tell whether a routine is running, so whatever ends one must
 * also clear its handle. For a talk EndTalk() does so and reports the index once, whether the
 * lines ran out, the player broke off or the map changed.
 */
#include "ui/hud/game_talk_ui.h"

#include <array>

#include "app/resources/resource_manager.h"
#include "base/text.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/talk_table.h"
#include "data/util/message_names.h"
#include "engine/audio/sound_source.h"
#include "engine/platform/user_input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/atlases.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/ui/typewriter.h"
#include "presentation/sound/sound_manager.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(GameTalkUI);

namespace {

constexpr std::string_view kTemplate = "UI/Main/GameTalkUI";
constexpr float kIntroSeconds = 1;
constexpr float kHelpLineSeconds = 3;
// Replaced by the player's name in talk and help lines alike.
constexpr std::string_view kActorMark = "[0]";

struct ClassPortrait {
    const char* talk;
    const char* help;
};

// Indexed by the player's `byClass`, so the order of the rows must follow the class numbers.
// PortraitOf() gives null for a class beyond the end.
constexpr std::array<ClassPortrait, 5> kClassPortraits{{{"PC_Exiless", "PC_Exiless_m"},
                                                        {"PC_Lancer", "PC_Lancer_m"},
                                                        {"PC_Edgewalker", "PC_Edgewalker_m"},
                                                        {"PC_Gunner", "PC_Gunner_m"},
                                                        {"PC_Mystique", ""}}};

const ClassPortrait* PortraitOf(const PlayerData& player) {
    const size_t pcClass = player.charType.byClass;
    return pcClass < kClassPortraits.size() ? &kClassPortraits[pcClass] : nullptr;
}

bool IsPlayerSpeaking(const std::string& name) {
    return name.empty() || name == "플레이어";
}

std::string WithActor(std::string text, const std::string& actor) {
    return ReplaceAll(std::move(text), kActorMark, actor);
}

// ShowLine() disables the typewriter of the side that falls silent, so it has to be enabled again
// here before it restarts.
void Retype(const Ref<Label>& label) {
    const Ref<Typewriter> typewriter = label->GetNode().Get<Typewriter>();
    if (!typewriter) return;
    typewriter->SetEnabled(false);
    typewriter->SetEnabled(true);
    typewriter->Restart();
}

}  // namespace

GameTalkUI& GameTalkUI::Get() {
    if (!instance) {
        // OnCreate() of the new object sets `instance`, which the return below relies on.
        const Ref<Node> root = Instantiate(ResourceManager::instance->LoadUI(kTemplate));
        root->KeepAcrossScenes();
    }
    return *instance;
}

void GameTalkUI::Describe(Type<GameTalkUI>& type) {
    type.Field("arrAtlas", &GameTalkUI::arrAtlas);
    type.Field("cinemaRoot", &GameTalkUI::cinemaRoot);
    type.Field("uiRoot", &GameTalkUI::uiRoot);
    type.Field("cinemaLeft", &GameTalkUI::cinemaLeft);
    type.Field("cinemaRight", &GameTalkUI::cinemaRight);
    type.Field("cinemaPicLeft", &GameTalkUI::cinemaPicLeft);
    type.Field("cinemaPicRight", &GameTalkUI::cinemaPicRight);
    type.Field("cinemaNameLeft", &GameTalkUI::cinemaNameLeft);
    type.Field("cinemaNameRight", &GameTalkUI::cinemaNameRight);
    type.Field("cinemaLeftText", &GameTalkUI::cinemaLeftText);
    type.Field("cinemaRightText", &GameTalkUI::cinemaRightText);
    type.Field("leftAni", &GameTalkUI::leftAni);
    type.Field("rightAni", &GameTalkUI::rightAni);
    type.Field("helperRoot", &GameTalkUI::helperRoot);
    type.Field("helperText", &GameTalkUI::helperText);
    type.Field("helperMesh", &GameTalkUI::helperMesh);
    type.Method("OnClickTalkSkip", &GameTalkUI::OnClickTalkSkip);
    type.Method("OnClickTalkFisnish", &GameTalkUI::OnClickTalkFisnish);
}

void GameTalkUI::OnCreate() {
    if (instance) return;
    instance = this;
    cinemaRoot->SetActive(false);
    helperRoot->SetActive(false);
    sceneName_ = Scenes::ActiveName();
}

void GameTalkUI::Update() {
    const bool isSpaceHeld = UserInput::instance->IsHeld(Key::Space);
    // Space counts when it is let go, and it ends the whole talk instead of one line.
    if (wasSpaceHeld_ && !isSpaceHeld && IsRunningTalk()) finishTalk = true;
    wasSpaceHeld_ = isSpaceHeld;

    // A new map ends what was playing. Its caller still hears of the end, or it would wait for ever.
    if (Scenes::ActiveName() == sceneName_) return;
    sceneName_ = Scenes::ActiveName();
    if (runTalk) {
        StopRoutine(runTalk);
        StopVoice();
        EndTalk();
    }
    if (runHelp) {
        StopRoutine(runHelp);
        runHelp = nullptr;
        helperRoot->SetActive(false);
    }
}

std::vector<GameTalkUI::cinemaData> GameTalkUI::CollectLines(int talkIndex, bool isTalk) {
    std::vector<cinemaData> lines;
    const auto talks = GetTable<TXGameTable::XML_GameTalk_Table>();
    const auto texts = GetTable<TXGameTable::XML_String_Table>();
    if (!talks) return lines;
    // The limit is the index rounded down to ten, plus a hundred: a talk that starts at 1203 reads
    // no further than 1299.
    const int end = talkIndex - talkIndex % 10 + 100;
    for (int i = talkIndex; i < end; ++i) {
        const auto row = talks->Find(i);
        if (!row) break;
        cinemaData line{.npcName = row->npc_name, .npcIcon = row->npc_icon};
        if (const auto text = texts ? texts->Find(row->talk_index) : nullptr) {
            // The table holds line breaks as a backslash and an "n", which become real ones here.
            // A row without a text still yields a line, with its speaker and an empty text.
            line.text = ReplaceAll(text->path, "\\n", "\n");
            if (isTalk) line.sound = text->sound;
        }
        if (isTalk) line.isRight = row->talk_position == 1;
        lines.push_back(std::move(line));
    }
    return lines;
}

void GameTalkUI::GameTalkStart(int talkIndex) {
    // A scene that another takes the place of ends first, so that its caller goes on.
    if (runTalk) {
        StopRoutine(runTalk);
        StopVoice();
        EndTalk();
    }
    // Has to follow EndTalk() above, which reports the old index and leaves -1 in its place.
    _talkIndex = talkIndex;
    runTalk = StartRoutine(TalkRoutine(CollectLines(talkIndex, true)));
}

void GameTalkUI::helperStart(int talkIndex) {
    runHelp = StartRoutine(HelpRoutine(CollectLines(talkIndex, false)));
}

// Takes the lines by value because the coroutine outlives the temporary list that GameTalkStart()
// passes. It holds back until the open menus are closed, and a list without lines still runs
// through the intro to EndTalk().
Routine GameTalkUI::TalkRoutine(std::vector<cinemaData> lines) {
    while (UIGameMenu::instance && !UIGameMenu::instance->uilist.empty()) co_await NextFrame();
    cinemaRoot->SetActive(true);
    uiRoot->SetActive(false);
    co_await RealSeconds(kIntroSeconds);
    uiRoot->SetActive(true);
    const Shared<PlayerData> player = LocalPlayer();
    const std::string actor = player ? player->szName : std::string();

    for (const cinemaData& line : lines) {
        ShowLine(line, actor);
        const Ref<Label>& text = line.isRight ? cinemaRightText : cinemaLeftText;
        const Ref<Typewriter> typewriter = text->GetNode().Get<Typewriter>();
        // `skipTalk` starts out true and may also be left over from clicks during the intro, so
        // without this reset a line could be skipped as soon as it appears.
        skipTalk = false;
        finishTalk = false;
        while (true) {
            const Shared<ObjectData> self = LocalObject();
            // The player's death breaks the talk off just as the finish button does. The object is
            // fetched again in each frame because the wait may outlast it.
            if (finishTalk || (self && self->isDead())) {
                finishTalk = false;
                StopVoice();
                EndTalk();
                co_return;
            }
            // A first skip only completes the text that is still being typed; the next one stops
            // the voice and moves on to the following line.
            if (skipTalk && typewriter && typewriter->IsTyping()) {
                typewriter->Finish();
                skipTalk = false;
            } else if (skipTalk) {
                StopVoice();
                break;
            }
            co_await NextFrame();
        }
    }
    EndTalk();
}

void GameTalkUI::ShowLine(const cinemaData& line, const std::string& actor) {
    const Side shown = line.isRight ? Side{cinemaRight, cinemaPicRight, cinemaNameRight, cinemaRightText, rightAni}
                                    : Side{cinemaLeft, cinemaPicLeft, cinemaNameLeft, cinemaLeftText, leftAni};
    (line.isRight ? cinemaLeft : cinemaRight)->SetActive(false);
    shown.root->SetActive(true);

    std::string portrait = line.npcIcon;
    std::string name = line.npcName;
    // A line without a speaker's name belongs to the player, whose class portrait and own name
    // replace those of the row. Fixed values stand in when there is no player or no portrait for
    // the class.
    if (IsPlayerSpeaking(line.npcName)) {
        const Shared<PlayerData> player = LocalPlayer();
        const ClassPortrait* classPortrait = player ? PortraitOf(*player) : nullptr;
        portrait = classPortrait ? classPortrait->talk : "PC_Exiless";
        name = player ? player->szName : "Player";
    }
    shown.name->SetText(name);
    shown.picture->SetAtlas(AtlasOf(portrait));
    shown.picture->SetSprite(portrait);
    // The size is read after the atlas and sprite are set, since it comes from the new picture.
    shown.picture->SetSize(shown.picture->SpriteSize());
    shown.slide->Restart();

    const Ref<Label>& other = line.isRight ? cinemaLeftText : cinemaRightText;
    other->SetText("");
    if (const Ref<Typewriter> typewriter = other->GetNode().Get<Typewriter>()) typewriter->SetEnabled(false);
    shown.text->SetText(WithActor(line.text, actor));
    Retype(shown.text);

    // A sound of 0 means an unvoiced line. The handle is kept so that a skip, an early end or a
    // change of map can silence it.
    voice_ = line.sound != 0 && SoundManager::instance ? SoundManager::instance->RunVoice(line.sound) : nullptr;
}

// The handle and the index are cleared before the message goes out, so a listener that starts the
// next talk at once finds none running. With the index already at -1 nothing is sent, which keeps
// the report to one per talk.
void GameTalkUI::EndTalk() {
    cinemaRoot->SetActive(false);
    runTalk = nullptr;
    if (_talkIndex == -1) return;
    const int index = std::exchange(_talkIndex, -1);
    CommonUtil::SendMSG(Messages::OnRecvCompleteTalk, index);
}

void GameTalkUI::StopVoice() {
    if (voice_) voice_->Stop();
    voice_ = nullptr;
}

std::string GameTalkUI::AtlasOf(const std::string& sprite) const {
    for (const std::string& atlas : arrAtlas) {
        if (Atlases::instance->Holds(sprite, atlas)) return atlas;
    }
    return {};
}

void GameTalkUI::ShowPortrait(Sprite& sprite, const std::string& portrait) {
    if (portrait.empty()) return sprite.SetSprite("");
    // The atlas list belongs to the instance, so even this static call creates the talk UI if it
    // does not exist yet.
    const std::string atlas = Get().AtlasOf(portrait);
    if (atlas.empty()) return;
    sprite.SetAtlas(atlas);
    sprite.SetSprite(portrait);
    sprite.SetSize(sprite.SpriteSize());
}

// Runs on time alone, in real seconds and without looking at clicks: four lines stay up for 12
// seconds. Portraits are loaded here as single textures by path, not taken from the atlases.
Routine GameTalkUI::HelpRoutine(std::vector<cinemaData> lines) {
    const Shared<PlayerData> player = LocalPlayer();
    const std::string actor = player ? player->szName : std::string();
    helperRoot->SetActive(true);
    for (const cinemaData& line : lines) {
        helperText->SetText(WithActor(line.text, actor));
        const ClassPortrait* classPortrait = player ? PortraitOf(*player) : nullptr;
        const std::string path = line.npcName.empty()
                                     ? "Assets/Design/UI/Common/Outgame_portrait/ui_GameTalk01/" +
                                           std::string(classPortrait ? classPortrait->help : "") + ".png"
                                     : "Assets/Design/UI/Common/Outgame_portrait/" + line.npcIcon + ".png";
        helperMesh->SetTexture(ResourceManager::instance->LoadTexture(path));
        Retype(helperText);
        co_await RealSeconds(kHelpLineSeconds);
    }
    // Update() repeats these two steps when it stops the routine on a change of map, because a
    // stopped routine does not get this far.
    helperRoot->SetActive(false);
    runHelp = nullptr;
}

}  // namespace halcyra
