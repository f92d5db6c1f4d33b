// The stored graphics and system options.
#include "presentation/options/option_manager.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "support/core/engine_test.h"

namespace halcyra::test {
namespace {

// Writes raw settings under keys made of the device's id, a group name and a number, then builds
// an OptionManager and checks which values it accepted.
TEST(OptionStore, StoredValuesOutsideTheirSpanAreIgnored) {
    SteppedClock clock;
    Engine engine{clock, 1};
    const std::string id = Platform::instance->device->UniqueId();
    Settings::instance->SetInt(id + "SystemOption14", 40);
    Settings::instance->SetInt(id + "SystemOption7", 3);
    Settings::instance->SetInt(id + "GraphicOption1", -5);
    Settings::instance->SetInt(id + "GraphicOption4", 2);
    // Built last because it loads on construction: 40 and -5 are dropped for the defaults 20 and
    // 1, and 3 and 2 are kept.
    const OptionManager options;
    EXPECT_EQ(options.GetSystemOption(OptionManager::SIGHTOPTION), 20);
    EXPECT_EQ(options.GetSystemOption(OptionManager::HPPOTIONOPTION), 3);
    EXPECT_EQ(options.GetGraphicOption(OptionManager::TEXTUREOPTON), 1);
    EXPECT_EQ(options.GetGraphicOption(OptionManager::FRAMEOPTION), 2);
}

}  // namespace
}  // namespace halcyra::test
