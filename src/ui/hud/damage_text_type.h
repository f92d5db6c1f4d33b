// The kinds of number and caption that float over a character.
#pragma once

namespace halcyra {

enum class DAMAGETEXTTYPE {
    NORMAL,
    CRITICAL,
    HEAL,
    REFLECTION,
    HPABSORB,
    MPABSORB,
    DOT,
    MISS,
    DOUBLE,
    CRITICALDOUBLE,
    MPMINUS,
    CHAOS,
    CANCELBUFF,
    SILENCE,
    BREATHOFCURSE,
};

}  // namespace halcyra
