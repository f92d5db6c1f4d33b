#include "sandbox/store/roster.h"

#include <algorithm>

#include "engine/assets/content_hash.h"

namespace halcyra::sandbox {

void Account::Describe(Type<Account>& type) {
    type.Field("userNumber", &Account::userNumber);
    type.Field("id", &Account::id);
    type.Field("credentialHash", &Account::credentialHash);
}

Roster::Roster(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) return;
    if (std::filesystem::exists(file_)) Load();
    writer_.emplace(file_);
}

void Roster::Load() {
    XmlElement root = ReadXmlFile(file_);
    lastId_ = root.Require<int>("lastId");
    records.TakeFrom(root);
    for (XmlElement& element : root.children) {
        if (element.name == "Account") {
            accounts_.push_back(BindXml<Account>(element));
        } else {
            Character& character = characters_.emplace_back();
            character.records.TakeFrom(element);
            BindXml(element, TypeOf<Character>(), &character);
        }
    }
}

void Roster::Save() {
    if (!writer_) return;
    XmlElement root{.name = "Sandbox"};
    root.Set("lastId", std::to_string(lastId_));
    for (const Account& account : accounts_) {
        root.children.push_back(RecordToXml("Account", TypeOf<Account>(), &account));
    }
    for (const Character& character : characters_) {
        root.children.push_back(RecordToXml("Character", TypeOf<Character>(), &character));
        character.records.SaveInto(root.children.back());
    }
    records.SaveInto(root);
    writer_->Write(WriteXml(root));
}

void Roster::WaitUntilSaved() {
    if (writer_) writer_->Wait();
}

Account* Roster::SignIn(const std::string& id, std::string_view credential) {
    const std::string hash = ContentHash::Of(Format("{0}\n{1}", id, credential)).ToString();
    const auto known = std::ranges::find(accounts_, id, &Account::id);
    if (known == accounts_.end()) return &accounts_.emplace_back(Account{NewId(), id, hash});
    return known->credentialHash == hash ? &*known : nullptr;
}

Character& Roster::AddCharacter(int userNumber, std::string name) {
    return characters_.emplace_back(Character{.pid = NewId(), .userNumber = userNumber, .name = std::move(name)});
}

void Roster::RemoveCharacter(int pid) {
    characters_.remove_if([&](const Character& character) { return character.pid == pid; });
}

Character* Roster::Find(int pid) {
    const auto found = std::ranges::find(characters_, pid, &Character::pid);
    return found == characters_.end() ? nullptr : &*found;
}

Character* Roster::Find(std::string_view name) {
    const auto found = std::ranges::find_if(
        characters_, [&](const Character& character) { return EqualsIgnoringCase(character.name, name); });
    return found == characters_.end() ? nullptr : &*found;
}

std::vector<Character*> Roster::CharactersOf(int userNumber) {
    std::vector<Character*> owned;
    for (Character& character : characters_) {
        if (character.userNumber == userNumber) owned.push_back(&character);
    }
    return owned;
}

}  // namespace halcyra::sandbox
