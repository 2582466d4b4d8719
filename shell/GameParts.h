#pragma once
// Binds the game's concrete classes into the floors below, which know only
// their interfaces: the part loaders of graphics/ and sound/ and the classes
// of the object kinds into every new archive manager, the forty rooms into
// every new room manager. The program calls it before it makes anything;
// test and benchmark programs call it too.
void RegisterGameParts();
