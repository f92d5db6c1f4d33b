// The services that live outside the game, the browser and the community forum, opened so that the player is told
// when this platform lacks them.
#pragma once

#include <string>

namespace halcyra::CommonUtil {

void OpenWebPage(const std::string& url);
// The widget's place is a side and a height in per cent of the screen.
void OpenForumHome(bool onLeftEdge, int heightPercent);
void OpenForumArticle(int number);

}  // namespace halcyra::CommonUtil
