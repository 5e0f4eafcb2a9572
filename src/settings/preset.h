#pragma once

// A complete time control as the texts it writes into the twelve settings fields and the two
// carry-over boxes; the settings reader then normalises and applies them.
struct Preset {
  const char* z1;
  const char* t1;
  const char* i1;
  const char* z2;
  const char* t2;
  const char* i2;
  const char* z3;
  const char* t3;
  const char* i3;
  const char* einzelzug;
  const char* bronstein;
  const char* sanduhr;
  bool carry1;
  bool carry2;
};
