// The bases of the components that fetch a text file, from a path or a web address, and parse it.
#pragma once

#include "data/mono_singleton.h"

namespace halcyra {

// What the loaders share. It is no component itself, so that it need not be a template.
class TableBase {
public:
    // Starts the fetch and returns at once, with false.
    virtual bool OnLoad(const std::string& path) = 0;
    virtual bool OnRead(std::string_view /*text*/) { return false; }

    // A fetched text has been read.
    bool isComplete = false;

protected:
    ~TableBase() = default;

    // With `fromFirstBrace`, whatever stands before the first "{" is dropped.
    Routine RunLoad(std::string path, bool fromFirstBrace);
};

template <class T, bool IsJson>
class TextLoader : public MonoSingleton<T>, public TableBase {
public:
    bool OnLoad(const std::string& path) override {
        this->StartRoutine(RunLoad(path, IsJson));
        return false;
    }

protected:
    void Init() override { this->GetNode().KeepAcrossScenes(); }

private:
    TextLoader() = default;
    friend T;
};

template <class T>
using CSVLoader = TextLoader<T, false>;
template <class T>
using JsonLoader = TextLoader<T, true>;

}  // namespace halcyra
