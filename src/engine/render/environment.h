// The sky, fog and ambient light that are in force, and the component by which a scene sets them.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/global.h"

namespace halcyra {

class Climate;

// Code may change it at any time; it is set anew when a Climate is shown or hidden.
class Environment : public Atmosphere {
public:
    static constexpr Global<Environment> instance{};

private:
    friend class Climate;

    void TakeNewestClimate();

    std::vector<const Climate*> climates_;
};

class Climate : public Component {
public:
    static void Describe(Type<Climate>& type);

    Atmosphere ToAtmosphere() const;

    // Also the colour of the horizon.
    Color fog = Atmosphere().fogColor;
    float fogDensity = 0;
    // Left clear, there is no sky.
    Color zenith = kClear;
    float clouds = 0;
    Color ambient = Atmosphere().ambientColor;
    Color groundAmbient = Atmosphere().ambientGroundColor;

protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace halcyra
