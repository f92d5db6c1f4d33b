/*
 * Carries out the phone services as far as a Linux desktop can: events go to the log, products are
 * echoed back at their listed price, and the forum and the plain browser refuse. Device reads the
 * network interfaces and keeps the answer for a short time, while the push choice and the device
 * id live in the settings store. Browser::Open checks an address and then calls the virtual Show,
 * which DesktopBrowser turns into a started program.
 */
#include "engine/platform/services.h"

#include <ifaddrs.h>
#include <linux/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/platform/kept_id.h"
#include "engine/platform/settings.h"

namespace halcyra {
namespace {

constexpr std::string_view kPushKey = "platform.push";

bool IsWebAddress(const std::string& url) {
    const std::string lower = ToLower(url);
    // Compared as unsigned, since a signed char would make the bytes of UTF-8 letters negative and
    // so count them as controls.
    const bool hasControls = std::ranges::any_of(url, [](unsigned char letter) { return letter < ' '; });
    return !hasControls && (lower.starts_with("http://") || lower.starts_with("https://"));
}

constexpr std::chrono::seconds kReachabilityReadEvery{1};

Reachability ReadReachability() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return Reachability::None;
    bool isReachable = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // Loopback runs even on a machine without a network, so it does not count.
        isReachable |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return isReachable ? Reachability::LocalNetwork : Reachability::None;
}

// A price in won as the platform's store writes it: "₩1,200".
std::string WonText(int price) {
    // A negative price is written as zero.
    return "\u20a9" + Format("{0:N0}", std::max(price, 0));
}

}  // namespace

void Analytics::SetUserId(std::string_view id) {
    LogDebug("Analytics user: {}", id);
}

void Analytics::Send(std::string_view event, const Pairs& pairs) {
    std::string line(event);
    // The account id is all that a guest logs in with, so it stays out of the log.
    for (const auto& [key, value] : pairs) line += fmt::format(" {}={}", key, key == "ID" ? "(hidden)" : value);
    LogInfo("Analytics: {}", line);
}

bool PushMessaging::RegistersAtStart() const {
    return Settings::instance->GetInt(kPushKey, 1) != 0;
}

void PushMessaging::SetRegistersAtStart(bool registers) {
    Settings::instance->SetInt(kPushKey, registers ? 1 : 0);
}

void Purchases::RequestProducts(const std::vector<Listing>& wanted,
                                std::function<void(const std::vector<Product>&)> done) {
    std::vector<Product> products;
    products.reserve(wanted.size());
    for (const Listing& listing : wanted) products.push_back({listing.goodsIndex, listing.id, WonText(listing.price)});
    done(products);
}

bool Forum::OpenHome() {
    LogWarning("The forum is unavailable on this platform");
    return false;
}

bool Forum::OpenArticle(int number) {
    LogWarning("The forum is unavailable on this platform (article {})", number);
    return false;
}

std::string Device::UniqueId() const {
    return KeptRandomId("platform.device");
}

Reachability Device::GetReachability() const {
    const auto now = std::chrono::steady_clock::now();
    if (reachabilityReadAt_ && now - *reachabilityReadAt_ < kReachabilityReadEvery) return reachability_;
    // The time is stamped before the reading, and a failed reading is kept as None for the same
    // second.
    reachabilityReadAt_ = now;
    reachability_ = ReadReachability();
    return reachability_;
}

bool Browser::Open(const std::string& url) {
    if (IsWebAddress(url)) return Show(url);
    LogWarning("\"{}\" is not a web address, so it was not opened", url);
    return false;
}

bool Browser::Show(const std::string& url) {
    LogInfo("There is no browser to show {}", url);
    return false;
}

bool DesktopBrowser::Show(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    // The spawn call wants writable arguments with a null at the end, hence the two local copies.
    // No shell parses the address: it stays one argument.
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        LogWarning("Cannot start {} to show {}", program, url);
        return false;
    }
    // A child that ends stays a zombie until it is waited for; the detached thread does that
    // without holding up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace halcyra
