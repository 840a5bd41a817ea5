// The names of the data files the three programs share, as the programs
// spell them when they create one. Names are matched without regard to
// letter case (ec::ResolveName), so a file of another spelling is the same.
#pragma once

namespace ec {

inline constexpr const char* kPositionsFile = "Planets.Pos";  // the grid of planets
inline constexpr const char* kPlanetsFile = "Planets.dat";    // the planet database
inline constexpr const char* kFleetsFile = "Navi.Dat";
inline constexpr const char* kStarbasesFile = "StarBase.Dat";
inline constexpr const char* kEmpiresFile = "Imperi.Dat";
inline constexpr const char* kProfileFile = "Profilo.Dat";
inline constexpr const char* kContactsFile = "Contatti.Dat";  // enemy fleets seen

// The backups a Harvex run keeps of the files it changes.
inline constexpr const char* kPlanetsBackup = "Planets.bak";
inline constexpr const char* kFleetsBackup = "Navi.Bak";
inline constexpr const char* kStarbasesBackup = "StarBase.Bak";
inline constexpr const char* kEmpiresBackup = "Imperi.Bak";
inline constexpr const char* kProfileBackup = "Profilo.Bak";
inline constexpr const char* kContactsBackup = "Contatti.Bak";

// The planet database as a Harvex run of an earlier version, stopped half-way,
// left it: the next run puts it back, and the viewer saves nothing meanwhile.
inline constexpr const char* kInterruptedPlanetsFile = "Planets.tmp";

}  // namespace ec
