// The frame that the developer tools share: the engine with the packed content and the tables, a canvas for a panel
// of widgets, and a window on the screen, or none with a picture taken at the end.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/client.h"
#include "base/clock.h"
#include "base/log.h"
#include "base/xml.h"
#include "engine/scene/ref.h"

namespace CLI {
class App;
}

namespace halcyra {

class Node;

struct StageOptions {
    // Runs without a window, for `seconds` of stepped time.
    bool headless = false;
    double seconds = 1;
    // Taken at the end of a headless run.
    std::filesystem::path picture;
};

void AddStageOptions(CLI::App& app, StageOptions& options);

class ToolStage {
public:
    static constexpr double kFrameSeconds = 1.0 / 30;

    explicit ToolStage(StageOptions options);
    ~ToolStage();
    ToolStage(const ToolStage&) = delete;
    ToolStage& operator=(const ToolStage&) = delete;

    // Builds the template and shows it on the tool's canvas, in place of what it showed before.
    Ref<Node> Show(XmlElement panel);
    Ref<Node> Canvas() const { return canvas_; }

    // Headless: steps the frames and takes the picture when one was asked for. Otherwise until the window is closed.
    // Throws when an error was logged meanwhile, so that a run that went wrong does not pass for one that went well.
    void Run(const std::string& title);
    void Step(int frames = 1);
    void TakePicture(const std::filesystem::path& file);

private:
    StageOptions options_;
    int errorsLogged_ = 0;
    LogListener errors_{[this](LogLevel level, std::string_view) { errorsLogged_ += level == LogLevel::Error; }};
    SteppedClock steppedClock_;
    SystemClock systemClock_;
    std::filesystem::path settingsFolder_;
    std::optional<Client> client_;
    Ref<Node> canvas_;
    Ref<Node> shown_;
};

}  // namespace halcyra

namespace halcyra {

// One element of a panel's template: Element("Label", {{"text", "..."}}).
XmlElement Element(std::string name, std::vector<XmlAttribute> attributes = {}, std::vector<XmlElement> children = {});

// The tools' page: a title bar over a row of the given frames.
XmlElement ToolPage(const std::string& title, const std::string& note, std::vector<XmlElement> frames);

// "1 area", "2 areas"; the plural is the noun with an s unless given.
std::string Counted(size_t count, std::string_view noun, std::string_view plural = {});

}  // namespace halcyra
