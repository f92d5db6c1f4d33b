// The accounts and their characters, and the file in which they outlast a launch.
#pragma once

#include <filesystem>
#include <list>
#include <optional>
#include <string_view>

#include "sandbox/store/character.h"
#include "sandbox/store/save_writer.h"

namespace halcyra::sandbox {

struct Account {
    int userNumber = 0;
    std::string id;
    std::string credentialHash;
    // Issued by the lobby, asked for by the game server, and not saved.
    int authKey = 0;

    static void Describe(Type<Account>& type);
};

class Roster {
public:
    // An empty path keeps nothing. A damaged file throws, so that it is never overwritten.
    explicit Roster(std::filesystem::path file);
    // The text is made at the call, and the file gets it a moment later from a thread of its own.
    void Save();
    // Until what was saved is in the file.
    void WaitUntilSaved();

    // An unknown id opens a new account. Null for a wrong credential.
    Account* SignIn(const std::string& id, std::string_view credential);

    Character& AddCharacter(int userNumber, std::string name);
    void RemoveCharacter(int pid);
    // Null when there is none. Names ignore case.
    Character* Find(int pid);
    Character* Find(std::string_view name);
    std::vector<Character*> CharactersOf(int userNumber);
    std::list<Character>& Characters() { return characters_; }

    // A number that was never given out before: for characters, items, mails, guilds.
    int NewId() { return ++lastId_; }

    // What features keep for the whole server: roster.records.Get<Guilds>().
    Records records;

private:
    void Load();

    std::filesystem::path file_;
    // None without a file.
    std::optional<SaveWriter> writer_;
    int lastId_ = 0;
    std::list<Account> accounts_;
    std::list<Character> characters_;
};

}  // namespace halcyra::sandbox
