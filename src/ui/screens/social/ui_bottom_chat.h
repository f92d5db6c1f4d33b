// The HUD's chat line: a few lines of the stored chat, and a chat button that blinks for a whisper.
#pragma once

#include <string>

#include "data/mono_singleton.h"

namespace halcyra {

class AlphaTween;
class Sprite;
class TextList;
class UIChatTextList;
class Widget;

class UIBottomChat : public MonoSingleton<UIBottomChat> {
public:
    static void Describe(Type<UIBottomChat>& type);

    // Whole, line breaks and all; at the top with `isReverse`.
    void OnRecvChat(const std::string& msg, bool isReverse, bool updateVisible);
    void OnRecvSystemMsg(const std::string& msg);
    void NewMsg();
    void NewMsgCheck();

    void ClickLabel();
    void OpenChat();
    void RestBottomChat();

    Ref<UIChatTextList> textList;

private:
    void OnStart() override;
    // The plate behind the lines takes the height of those that are shown, and goes with the last of them; the hide
    // button keeps to its top right corner.
    void LateUpdate() override;
    void PlaceHideButton(float plateHeight);
    int ShownLineCount();

    Ref<Node> lineRoot;  // what the hide button hides
    Ref<TextList> SystemTextList;
    Ref<Sprite> chatBtnSprite;
    Ref<AlphaTween> btnTweenAlpha;
    Ref<Widget> lineBacking;
    Ref<Widget> hideButton;
};

}  // namespace halcyra
