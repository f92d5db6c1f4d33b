#include "ui/shell/outside_services.h"

#include "data/util/system_text.h"
#include "engine/platform/platform.h"

namespace halcyra::CommonUtil {
namespace {

// "아직 이용할 수 없습니다.", the text of what cannot be used here.
constexpr int kUnavailableText = 6101;

void TellWhenUnavailable(bool isShown) {
    if (!isShown) OpenWarningMsg(kUnavailableText);
}

}  // namespace

void OpenWebPage(const std::string& url) {
    TellWhenUnavailable(Platform::instance->browser->Open(url));
}

void OpenForumHome(bool onLeftEdge, int heightPercent) {
    Platform::instance->forum->PlaceWidget(onLeftEdge, heightPercent);
    TellWhenUnavailable(Platform::instance->forum->OpenHome());
}

void OpenForumArticle(int number) {
    TellWhenUnavailable(Platform::instance->forum->OpenArticle(number));
}

}  // namespace halcyra::CommonUtil
