// Narrow interfaces to what a phone's platform offers. Each, as it stands, is what a Linux desktop can do.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace halcyra {

// Events go to the log.
class Analytics {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    virtual ~Analytics() = default;
    virtual void SetUserId(std::string_view id);
    virtual void Send(std::string_view event, const Pairs& pairs = {});
};

// The player's choice is kept, though nothing is ever delivered.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;
    virtual bool RegistersAtStart() const;
    virtual void SetRegistersAtStart(bool registers);
};

// The game asks for the products that it lists; the platform answers with those it sells, priced in the player's
// money. Here every product asked for is offered at its listed price in won, and every purchase fails.
class Purchases {
public:
    struct Listing {
        int goodsIndex = 0;
        std::string id;
        // In won.
        int price = 0;
    };
    struct Product {
        int goodsIndex = 0;
        std::string id;
        std::string priceText;
    };

    virtual ~Purchases() = default;
    virtual void RequestProducts(const std::vector<Listing>& wanted,
                                 std::function<void(const std::vector<Product>&)> done);
    virtual void Buy(const Product& /*product*/, std::function<void(bool isPaid)> done) { done(false); }
};

// The community forum's widget. There is none here: the pages answer false, so that the caller can tell the player.
class Forum {
public:
    virtual ~Forum() = default;
    virtual void PlaceWidget(bool /*onLeftEdge*/, int /*heightPercent*/) {}
    // True when the page is shown.
    virtual bool OpenHome();
    virtual bool OpenArticle(int number);
};

enum class Reachability { None, MobileData, LocalNetwork };

class Device {
public:
    virtual ~Device() = default;
    // Random, and kept in the settings.
    virtual std::string UniqueId() const;
    // Listing the interfaces asks the system, and the HUD asks every frame: a reading stands for a second.
    virtual Reachability GetReachability() const;
    // From 0 to 1. A desktop's screen is not the game's to dim, so the value is only remembered.
    virtual void SetBrightness(float brightness) { brightness_ = brightness; }
    float Brightness() const { return brightness_; }

private:
    float brightness_ = 1;
    mutable Reachability reachability_ = Reachability::None;
    mutable std::optional<std::chrono::steady_clock::time_point> reachabilityReadAt_;
};

// Opens web pages. As it stands it only logs them, which suits a run without a desktop.
class Browser {
public:
    virtual ~Browser() = default;
    // Anything but an http or https address is refused, with a warning. True when the page is shown.
    bool Open(const std::string& url);

protected:
    virtual bool Show(const std::string& url);
};

class DesktopBrowser final : public Browser {
protected:
    bool Show(const std::string& url) override;
};

}  // namespace halcyra
