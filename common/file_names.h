// The names of the data files the three programs share, as the programs
// spell them. Names are matched without regard to letter case
// (ec::ResolveName).
#pragma once

namespace ec {

inline constexpr const char* kPlanetsFile = "Planets.dat";  // the planet database
inline constexpr const char* kFleetsFile = "Navi.Dat";
inline constexpr const char* kStarbasesFile = "StarBase.Dat";
inline constexpr const char* kEmpiresFile = "Imperi.Dat";
inline constexpr const char* kProfileFile = "Profilo.Dat";

}  // namespace ec
