// The names of the game's data files as the programs spell them. Every name
// is found in any letter case (dos_files.h).
#pragma once

namespace ec {

inline constexpr const char* kPositionFileName = "Planets.Pos";
inline constexpr const char* kProfileFileName = "Profilo.Dat";
inline constexpr const char* kEmpireFileName = "Imperi.Dat";
inline constexpr const char* kPlanetFileName = "Planets.dat";
inline constexpr const char* kFleetFileName = "Navi.Dat";
inline constexpr const char* kStarbaseFileName = "StarBase.Dat";
// The file a Harvex run stopped half-way leaves the planet database under.
inline constexpr const char* kInterruptedPlanetFileName = "Planets.tmp";

}  // namespace ec
