// The battle, frame by frame. A row is: step, overlay, picture, sound, and when it is due (ms).

#include "director/director.h"

namespace kolvane {

// Builds the timed chains that the battle runs and stops. A define method turns its rows into a
// chain member, and running that chain draws each picture in its overlay at the listed times,
// counted from the start of the run. The waiting chain leads to the first attack or to defeat,
// dazzled alone opens a second attack, and knockOut alone ends in victory. The overlay follows the
// phase: ga005H while waiting, ga005P after the first attack, ga005L after the second. The lambda
// of swapOverlay copies both objects because it runs only when its step comes due, after this call
// has returned.
std::function<void()> GameDirector::swapOverlay(Object from, Object to) {
  return [this, from, to] {
    hide(from);
    show(to);
  };
}

// clang-format off

// How each failed first attack ends.
Steps GameDirector::hitsAndDefeat(Millis firstHit, Millis gameOver) {
  // The hit frames are offsets from firstHit, but gameOver is a time of its own on the same clock
  // and is not added to firstHit. It has to lie beyond firstHit + 500, the last hit frame, or the
  // defeat would cut the hits short. The three callers leave 2600 ms between the two, as in 9100
  // and 11700. The rows draw in ga005P, so a chain that uses them must have that overlay on show.
  const Millis t = firstHit;
  // The three rows interleave into one flicker. With firstHit at 4900, DRxZ01 comes at 4900,
  // DRxZ02 at 4930, R1 at 4960, DRxZ01 again at 4990 and R1 at 5020, and the last frame is DRxZ01
  // at 5400.
  return {
    {"BAmonitaonxZ01", ga005P, DRxZ01, f03audio, {t, t + 90, t + 150, t + 250, t + 500}},
    {"BAmonitaonxZ02", ga005P, DRxZ02, f04audio, {t + 30, t + 350, t + 400}},
    {"kARed",          ga005P, R1,     silent,   {t + 60, t + 120, t + 200, t + 300}},
    callStep(OP(BAmonitaonxZ03), {gameOver}),
  };
}

// The dragon waits for fifteen seconds, then strikes first.
void GameDirector::defineWaiting() {
  // The first three rows make an idle loop of two seconds: DRBA2 on every half second, DRBA3 on
  // the odd seconds and DRBA1 on the even ones, so the pictures run 2, 3, 2, 1 until 15000. No row
  // hides DRBAbo, so the first attack stays open during the dragon's own strike, up to the defeat
  // at 20900. What saves the player is stop(waiting) in wDRBAbo, which takes that defeat away with
  // the rest. The row with empty times is defined but never comes due in this chain.
  waiting = defineChain({
    {"kinOPmonitaonDRBA2",  ga005H, DRBA2,   silent,   {500, 1500, 2500, 3500, 4500, 5500, 6500, 7500,
      8500, 9500, 10500, 11500, 12500, 13500, 14500}},
    {"kinOPmonitaonDRBA3",  ga005H, DRBA3,   silent,   {1000, 3000, 5000, 7000, 9000, 11000, 13000, 15000}},
    {"kinOPmonitaonDRBA1",  ga005H, DRBA1,   silent,   {2000, 4000, 6000, 8000, 10000, 12000, 14000}},
    {"kinOPmonitaonDRHB1",  ga005H, DRHB1,   silent,   {15200}},
    {"kinOPmonitaonDRHB2",  ga005H, DRHB2,   silent,   {15400}},
    {"kinOPmonitaonDRHB4",  ga005H, DRHB4,   silent,   {15600, 16300}},
    {"kinOPmonitaonDRHB45", ga005H, DRHB45,  silent,   {15800, 16100}},
    {"kinOPmonitaonDRHB46", ga005H, DRHB46,  silent,   {16000}},
    {"kinOPmonitaonDRHB5",  ga005H, DRHB5,   silent,   {16500}},
    {"kinOPmonitaonDRHB6",  ga005H, DRHB6,   silent,   {16700}},
    {"kinOPmonitaonDRHB7",  ga005H, DRHB7,   silent,   {16900}},
    {"kinOPmonitaonDRHB8",  ga005H, DRHB8,   silent,   {}},
    {"BAmonitaonxC01a",     ga005H, DRxC01a, f02audio, {17400}},
    {"BAmonitaonxC01b",     ga005H, DRxC01b, silent,   {17500, 17700, 17900, 18100, 18300, 18500}},
    {"BAmonitaonxC01c",     ga005H, DRxC01c, silent,   {17600, 17800, 18000, 18200, 18400}},
    {"BAmonitaonxC02",      ga005H, DRxC02,  silent,   {18600}},
    {"BAmonitaonxC03",      ga005H, DRxC03,  silent,   {18630}},
    {"BAmonitaonxC04",      ga005H, DRxC04,  silent,   {18660}},
    {"BAmonitaonxC05",      ga005H, DRxC05,  silent,   {18690}},
    {"BAmonitaonxC06",      ga005H, DRxA06,  silent,   {18720}},
    {"BAmonitaonxZa01",     ga005H, DRxZ01,  f03audio, {18750, 18850, 18950, 19050}},
    {"BAmonitaonxZa02",     ga005H, DRxZ02,  f04audio, {18800, 18900, 19000}},
    callStep(OP(BAmonitaonxZ03), {20900}),
  });
}

// The light: it reels and stands still, and if nothing follows it recovers.
void GameDirector::defineDazzled() {
  // DRBAbo2 appears at 450 and no later row hides it, so the second attack is open through the
  // sway, the recovery and the hits, until the defeat at 11700. The sway alternates DRBAl5 and
  // DRBAl5b every 500 ms from 700 to 5700, and the recovery begins at 6000. Steps is spelled out
  // because C++ does not accept a bare braced list as an operand of +, which is needed here to
  // append the shared ending.
  dazzled = defineChain(Steps{
    Step{"BAmonitaonL1", ga005P, DRBAl1,   silent,    {100}}.first([this] {
      // Read by BAmonitaonxZ03zz, which calls GGG only while this is 0. The defeat at the end of
      // this chain goes through BAmonitaonxZ03, which does not look at it.
      goshine = 1;
      // The overlay changes here and not in wDRBAbo, so the last waiting picture stays up for the
      // 100 ms before there is a new one to replace it.
      hide(ga005H, DRBAbo);
      show(ga005P);
    }),
    {"BAmonitaonL2",     ga005P, DRBAl2,   DRl1audio, {200}},
    {"BAmonitaonL25",    ga005P, DRBAl25,  silent,    {300}},
    {"BAmonitaonL3",     ga005P, DRBAl3,   silent,    {350}},
    Step{"BAmonitaonL4", ga005P, DRBAl4,   silent,    {450}}.then([this] { show(DRBAbo2); }),
    {"BAmonitaonL5",     ga005P, DRBAl5,   silent,    {700, 1700, 2700, 3700, 4700, 5700}},
    {"BAmonitaonL5b",    ga005P, DRBAl5b,  silent,    {1200, 2200, 3200, 4200, 5200}},
    {"BAmonitaonL6",     ga005P, DRBAl6,   silent,    {6000}},
    {"BAmonitaonL7",     ga005P, DRBAl7,   f01audio,  {6500}},
    {"BAmonitaonL8",     ga005P, DRBAl8,   silent,    {6700}},
    {"BAmonitaonL9",     ga005P, DRBAl9,   silent,    {6900}},
    {"BAmonitaonL10",    ga005P, DRBAl10,  silent,    {7100, 7250}},
    {"BAmonitaonL10b",   ga005P, DRBAl10b, silent,    {7200}},
    {"BAmonitaonL11",    ga005P, DRBAl11,  silent,    {7300}},
    {"BAmonitaonL12",    ga005P, DRBAl12,  silent,    {7600}},
    {"BAmonitaonxB01ax", ga005P, DRxB01a,  f02audio,  {7800}},
    {"BAmonitaonxB01bx", ga005P, DRxB01b,  silent,    {7900, 8100, 8300, 8500, 8700, 8900}},
    {"BAmonitaonxB01cx", ga005P, DRxB01c,  silent,    {8000, 8200, 8400, 8600, 8800}},
    {"BAmonitaonxB02x",  ga005P, DRxB02,   silent,    {8930}},
    {"BAmonitaonxB03x",  ga005P, DRxB03,   silent,    {8960}},
    {"BAmonitaonxB04x",  ga005P, DRxB04,   silent,    {8990}},
    {"BAmonitaonxB05x",  ga005P, DRxB05,   silent,    {9020}},
    {"BAmonitaonxB06x",  ga005P, DRxA06,   silent,    {9050}},
  } + hitsAndDefeat(9100, 11700));
}

// The punch without the light: it leaps clear and strikes from the air.
void GameDirector::defineDodging() {
  // No row shows DRBAbo2, so there is no second attack on this path and the chain runs on to the
  // defeat at 7500. DRxA01b and DRxA01c alternate every 100 ms from 3800 to 4700, then four frames
  // 30 ms apart lead from 4730 to 4820, and DRxA06 at 4850 comes just ahead of the first hit at
  // 4900.
  dodging = defineChain(Steps{
    Step{"BAmonitaonP1", ga005P, DRBAp1,  silent,     {100}}.first(swapOverlay(ga005H, ga005P)),
    {"BAmonitaonzp1",   ga005P, DRxzp1,  silent,     {500}},
    {"BAmonitaonzp2",   ga005P, DRxzp2,  silent,     {600}},
    soundStep("BAmonitaonpGO3", pGO3audio, 700),
    {"BAmonitaonzp3",   ga005P, DRxzp3,  silent,     {700}},
    {"BAmonitaonzp4",   ga005P, DRxzp4,  silent,     {900}},
    {"BAmonitaonzp5",   ga005P, DRxzp5,  silent,     {1100}},
    {"BAmonitaonzp6",   ga005P, DRxzp6,  silent,     {1300}},
    {"BAmonitaonzp7",   ga005P, DRxzp7,  silent,     {1500}},
    {"BAmonitaonzp8",   ga005P, DRxzp8,  silent,     {1700}},
    {"BAmonitaonzp9",   ga005P, DRxzp9,  wing1audio, {1740, 1780}},
    {"BAmonitaonP3",    ga005P, DRBAp3,  silent,     {1800}},
    {"BAmonitaonP4",    ga005P, DRBAp4,  silent,     {1900}},
    {"BAmonitaonP5",    ga005P, DRBAp5,  silent,     {2000}},
    {"BAmonitaonP6",    ga005P, DRBAp6,  silent,     {2400}},
    {"BAmonitaonP7",    ga005P, DRBAp7,  f01audio,   {2700}},
    {"BAmonitaonP71",   ga005P, DRBAp71, silent,     {2900}},
    {"BAmonitaonP72",   ga005P, DRBAp72, silent,     {3100}},
    {"BAmonitaonP8",    ga005P, DRBAp8,  f02audio,   {3300}},
    {"BAmonitaonxA01a", ga005P, DRxA01a, f02audio,   {3700}},
    {"BAmonitaonxA01b", ga005P, DRxA01b, silent,     {3800, 4000, 4200, 4400, 4600}},
    {"BAmonitaonxA01c", ga005P, DRxA01c, silent,     {3900, 4100, 4300, 4500, 4700}},
    {"BAmonitaonxA02",  ga005P, DRxA02,  silent,     {4730}},
    {"BAmonitaonxA03",  ga005P, DRxA03,  silent,     {4760}},
    {"BAmonitaonxA04",  ga005P, DRxA04,  silent,     {4790}},
    {"BAmonitaonxA05",  ga005P, DRxA05,  silent,     {4820}},
    {"BAmonitaonxA06",  ga005P, DRxA06,  silent,     {4850}},
  } + hitsAndDefeat(4900, 7500));
}

// Anything else only provokes it.
void GameDirector::defineProvoked() {
  // The same pictures as the strike in waiting, drawn in ga005P instead of ga005H, under step
  // names of their own. Up to 1700 the times are those of waiting less 15000, so 15200 becomes 200
  // and 16700 becomes 1700. After that the pace differs: DRxC01a comes at 2200, where the same
  // subtraction would give 2400.
  provoked = defineChain({
    Step{"kinOPmonitaonDRHB1x", ga005P, DRHB1,   silent,   {200}}.first([this] {
      hide(ga005H, DRBAbo);
      show(ga005P);
    }),
    {"kinOPmonitaonDRHB2x",  ga005P, DRHB2,   silent,   {400}},
    {"kinOPmonitaonDRHB4x",  ga005P, DRHB4,   silent,   {600, 1300}},
    {"kinOPmonitaonDRHB45x", ga005P, DRHB45,  silent,   {800, 1100}},
    {"kinOPmonitaonDRHB46x", ga005P, DRHB46,  silent,   {1000}},
    {"kinOPmonitaonDRHB5x",  ga005P, DRHB5,   silent,   {1500}},
    {"kinOPmonitaonDRHB6x",  ga005P, DRHB6,   silent,   {1700}},
    {"kinOPmonitaonDRHB7x",  ga005P, DRHB7,   silent,   {2130}},
    {"BAmonitaonxC01ax",     ga005P, DRxC01a, f02audio, {2200}},
    {"BAmonitaonxC01bx",     ga005P, DRxC01b, silent,   {2300, 2500, 2700, 2900, 3100, 3300}},
    {"BAmonitaonxC01cx",     ga005P, DRxC01c, silent,   {2400, 2600, 2800, 3000, 3200}},
    {"BAmonitaonxC02x",      ga005P, DRxC02,  silent,   {3350}},
    {"BAmonitaonxC03x",      ga005P, DRxC03,  silent,   {3380}},
    {"BAmonitaonxC04x",      ga005P, DRxC04,  silent,   {3410}},
    {"BAmonitaonxC05x",      ga005P, DRxC05,  silent,   {3440}},
    {"BAmonitaonxC06x",      ga005P, DRxA06,  silent,   {3470}},
  });
  // A chain of its own, so STOPonB2, which stops provoked, does not name the hits or the defeat.
  // Its times continue those of provoked, with 3500 following the last frame at 3470, and they fit
  // only if both chains are started at the same moment, as wDRBAbo does.
  provokedHits = defineChain(hitsAndDefeat(3500, 6100));
}

// The punch while it is dazzled.
void GameDirector::defineKnockOut() {
  // Ends in BAmonitaonXu12L at 4000, which releases the room, so the defeat still waiting in
  // dazzled must be gone by then. STOPonB0 sees to that before this chain is run: for a punch made
  // 11000 ms into dazzled, the defeat at 11700 would otherwise come after 700 ms, well ahead of
  // the victory. The battle music stops at 3600, before the last sound at 3610.
  knockOut = defineChain({
    Step{"BAmonitaonX1", ga005L, DRBAX1,    silent,    {100}}.first(swapOverlay(ga005P, ga005L)),
    {"BAmonitaonzx1",   ga005L, DRxzx1,    silent,    {500}},
    {"BAmonitaonzx2",   ga005L, DRxzx2,    silent,    {650}},
    soundStep("BAmonitaonpGO3", pGO3audio, 800),
    {"BAmonitaonzx3",   ga005L, DRxzx3,    silent,    {800}},
    {"BAmonitaonzx4",   ga005L, DRxzx4,    silent,    {1000}},
    {"BAmonitaonzx5",   ga005L, DRxzx5,    silent,    {1100}},
    {"BAmonitaonzx6",   ga005L, DRxzx6,    silent,    {1300}},
    {"BAmonitaonzx7",   ga005L, DRxzx7,    silent,    {1450}},
    {"BAmonitaonX2",    ga005L, DRBAX2,    silent,    {1500}},
    {"BAmonitaonX3",    ga005L, DRBAX3,    silent,    {1600}},
    {"BAmonitaonX4",    ga005L, DRBAX4,    silent,    {1700}},
    {"BAmonitaonX5",    ga005L, DRBAX5,    silent,    {1800, 2100}},
    {"BAmonitaonX55",   ga005L, DRBAX55,   silent,    {1900, 2050}},
    {"BAmonitaonX5A",   ga005L, DRBAX5A,   silent,    {1950}},
    soundStep("BAmonitaonAP1", P1audio, 2000),
    {"BAmonitaonX6",    ga005L, DRBAX6,    silent,    {2200}},
    soundStep("BAmonitaonApC1", pC1audio, 2200),
    {"BAmonitaonX7",    ga005L, DRBAX7,    silent,    {2400}},
    {"BAmonitaonX8",    ga005L, DRBAX8,    silent,    {2600}},
    {"BAmonitaonX9",    ga005L, DRBAX9,    silent,    {2600}},
    {"BAmonitaonX10",   ga005L, DRBAX10,   silent,    {2700}},
    {"BAmonitaonX11",   ga005L, DRBAX11,   silent,    {2800}},
    {"BAmonitaonXu10U", ga005L, DRBAXu10U, silent,    {2900}},
    {"BAmonitaonXu10S", ga005L, DRBAXu10S, silent,    {3000}},
    soundStep("BAmonitaonAP2", P2audio, 3010),
    {"BAmonitaonXu11",  ga005L, DRBAXu11,  silent,    {3100}},
    {"BAmonitaonXu11U", ga005L, DRBAXu11U, silent,    {3200}},
    {"BAmonitaonXu11S", ga005L, DRBAXu11S, silent,    {3300}},
    {"BAmonitaonXu12",  ga005L, DRBAXu12,  silent,    {3400, 3700}},
    {"BAmonitaonXu12U", ga005L, DRBAXu12U, silent,    {3500}},
    callStep(OP(BAmonitaonAG2s), {3600}),
    {"BAmonitaonXu12S", ga005L, DRBAXu12S, silent,    {3600, 3900}},
    soundStep("BAmonitaonAP3", P3audio, 3610),
    callStep(OP(BAmonitaonXu12L), {4000}),
  });
}

// Anything else while it is dazzled.
void GameDirector::defineCounterAttack() {
  // A shorter form of the recovery in dazzled, with DRBAl6 at 300 instead of 6000 and the defeat
  // at 5500. It starts from DRBAl5, a picture of the sway, so the change of overlay does not jump
  // to a new pose. The hits are written out here because the rows of hitsAndDefeat draw in ga005P,
  // which the first step has hidden in favour of ga005L.
  counterAttack = defineChain({
    Step{"BAmonitaonL5f", ga005L, DRBAl5,   silent,   {100}}.then(swapOverlay(ga005P, ga005L)),
    {"BAmonitaonL6x",   ga005L, DRBAl6,   silent,   {300}},
    {"BAmonitaonL7x",   ga005L, DRBAl7,   f01audio, {800}},
    {"BAmonitaonL8x",   ga005L, DRBAl8,   silent,   {1000}},
    {"BAmonitaonL9x",   ga005L, DRBAl9,   silent,   {1200}},
    {"BAmonitaonL10x",  ga005L, DRBAl10,  silent,   {1400, 1550}},
    {"BAmonitaonL10bx", ga005L, DRBAl10b, silent,   {1500}},
    {"BAmonitaonL11x",  ga005L, DRBAl11,  silent,   {1900}},
    {"BAmonitaonL12x",  ga005L, DRBAl12,  silent,   {1950}},
    {"BAmonitaonxB01a", ga005L, DRxB01a,  f02audio, {2100}},
    {"BAmonitaonxB01b", ga005L, DRxB01b,  silent,   {2200, 2400, 2600, 2800, 3000}},
    {"BAmonitaonxB01c", ga005L, DRxB01c,  silent,   {2300, 2500, 2700, 2900, 3100}},
    {"BAmonitaonxB02",  ga005L, DRxB02,   silent,   {3150}},
    {"BAmonitaonxB03",  ga005L, DRxB03,   silent,   {3200}},
    {"BAmonitaonxB04",  ga005L, DRxB04,   silent,   {3250}},
    {"BAmonitaonxB05",  ga005L, DRxB05,   silent,   {3300}},
    {"BAmonitaonxB06",  ga005L, DRxA06,   silent,   {3350}},
    {"BAmonitaonxY01",  ga005L, DRxZ01,   f03audio, {3400, 3600, 3700, 3800, 4000}},
    {"BAmonitaonxY02",  ga005L, DRxZ02,   f04audio, {3500, 3900}},
    {"kARedL",          ga005L, R1,       silent,   {3570, 3650, 3850, 3870}},
    callStep(OP(BAmonitaonxZ03), {5500}),
  });
}

// Steps that no chain schedules.
void GameDirector::defineSpareFrames() {
  // The returned chain is dropped and all the rows have empty times, so the call serves only to
  // define the steps under their names. An empty overlay and picture mean that the step draws
  // nothing: BAmonitaonDR1 has just a sound.
  defineChain({
    {"kinOPmonitaonDRHB8x", ga005P, DRHB8,  silent,     {}},
    {"BAmonitaonP2",        ga005P, DRBAp2, wing1audio, {}},
    {"BAmonitaonP9",        ga005P, DRBAp9, silent,     {}},
    {"BAmonitaonxY01x",     ga005P, DRxZ01, f03audio,   {}},
    {"BAmonitaonxZa01x",    ga005P, DRxZ01, f03audio,   {}},
    {"BAmonitaonxY02x",     ga005P, DRxZ02, f04audio,   {}},
    {"BAmonitaonxZa02x",    ga005P, DRxZ02, f04audio,   {}},
    {"kAReda",              ga005P, R1a,    silent,     {}},
    {"kARed2",              {},     {},     silent,     {}},
    {"kARed3",              {},     {},     silent,     {}},
    {"BAmonitaonDR1",       {},     {},     DRv1audio,  {}},
  });
}

// clang-format on

}  // namespace kolvane
