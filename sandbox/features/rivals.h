// The realm's other adventurers, who never play here: the field of the rankings, and the guilds that some of them
// lead. Each guild's first member is its master.
#pragma once

#include "net/protocol/object_codes.h"

namespace halcyra::sandbox {

struct RivalGuild {
    const char* name;
    int gid;
    int mark;  // the emblem in the low byte, the logo in the next
    int level;
    int exp;
    int gold;
    int redDiamond;
    bool joinsAutomatically;
    const char* notice;
    const char* introduction;
};

inline constexpr RivalGuild kSun{"태양",
                                 910001,
                                 0x0305,
                                 3,
                                 5'200,
                                 86'000,
                                 420,
                                 false,
                                 "토요일 21시 공성전에 참여합니다. 20시 50분까지 성채 앞 광장에 모여 주세요.",
                                 "최상위 사냥과 공성전을 함께할 길드원을 모집합니다. 가입 신청 후 마스터의 승인을 "
                                 "기다려 주세요."};
inline constexpr RivalGuild kMoon{"달빛",
                                  910002,
                                  0x0602,
                                  2,
                                  1'800,
                                  24'500,
                                  120,
                                  true,
                                  "매일 출석과 기부로 길드 레벨을 올려요. 길드 레이드는 수요일 22시입니다.",
                                  "누구나 바로 가입할 수 있는 친목 길드입니다. 초보도 환영해요."};
inline constexpr RivalGuild kNoGuild{"", 0, 0, 0, 0, 0, 0, false, "", ""};

struct Rival {
    int pid;
    const char* name;
    int pcClass;
    int level;
    int power;
    const RivalGuild* guild;
};

// Two share the top level and two the third battle point, so that ties show.
inline constexpr Rival kRivals[] = {
    {900001, "검성", PC_EXILESS, 50, 52000, &kSun},       {900002, "창술사", PC_LANCER, 50, 48000, &kNoGuild},
    {900003, "그림자", PC_EDGEWALKER, 49, 45000, &kMoon}, {900004, "명사수", PC_GUNNER, 48, 45000, &kNoGuild},
    {900005, "영혼술사", PC_SOULEATER, 45, 30000, &kSun}, {900006, "철벽", PC_EXILESS, 42, 26500, &kMoon},
};

inline constexpr const RivalGuild* kRivalGuilds[] = {&kSun, &kMoon};

}  // namespace halcyra::sandbox
