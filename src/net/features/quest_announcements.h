// What the quest and system-guide answers tell the screens once the guide states are stored.
//
// Bodies: ui/announcements/quest_announcements.cpp. The quest records themselves go to the quest manager.
#pragma once

namespace halcyra::QuestAnnouncements {

// The list of guides changed; the quest window shows the current one.
void GuideListChanged();
// A guide that was under way when the character was loaded opens its tutorial again, unless one is running.
void GuideResumed(int guideIndex);
// A guide has just begun. Nothing shows while a talk or a quest reward is up, since the guide would cover it;
// otherwise the quest window lists it and, with `opensTutorial`, its tutorial opens.
void GuideStarted(int guideIndex, bool opensTutorial);
// A guide's reward was taken; the quest window stops showing it.
void GuideRewarded(int guideIndex);

}  // namespace halcyra::QuestAnnouncements
