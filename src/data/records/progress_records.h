// Small records of the local player: mail, the arena record, runes and limited-use counters.
#pragma once

#include <cstdint>
#include <string>

namespace halcyra {

struct MailData {
    int MID = 0;
    uint8_t Bit = 0;
    int SPID = 0;  // the sender
    std::string SName;
    std::string Msg;
    int ItemIndex = 0;
    int ItemNum = 0;
    uint8_t ItemEnchant = 0;
    uint8_t ItemLevel = 0;
    int64_t ExpTime = 0;  // when it expires, in server time
};

struct PvpInfo {
    uint8_t winCheck = 0;  // 1 when the last fight was won
    int score = 0;
    int daily_score = 0;
    int rank = 0;
    int rank_total_count = 0;
    int tier = 0;
    int win = 0;
    int draw = 0;
    int lose = 0;
    int straight_victory = 0;
    int reward_tier = 0;
};

class RuneData {
public:
    int index() const { return index_; }
    // Also takes the rune's type from the table.
    void SetIndex(int index);

    int level = 0;
    int rune_type = 0;

private:
    int index_ = 0;
};

class EtcpCountData {
public:
    int index() const { return index_; }
    // Also takes the counter's rules from the table.
    void SetIndex(int index);

    int max_count = 0;
    int reset_cycle_type = 0;
    int cool_time = 0;
    int value_1 = 0;
    int value_2 = 0;
    int value_3 = 0;
    int client_update = 0;

    int cur_count = 0;
    int64_t time = 0;

private:
    int index_ = 0;
};

}  // namespace halcyra
