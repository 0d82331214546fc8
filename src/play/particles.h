// Particles: every short-lived thing of the play screen (effects, shots,
// explosions, loose pick-ups, balls, the parked vehicle and the car, floating
// texts and speech bubbles, the finish line and the timers scripts read).
// All of them live in ParticleList and are made by SpawnParticle.
#pragma once
#include <cstdint>
#include <string>

#include "platform/gfx.h"

// The values of PType::tip. Values not listed (-1, 6, 13, 38, 39 and any
// other) start and behave like the Flash.
enum ParticleKind : int32_t {
  kParticleToken = -2,
  kParticleFlash = 0,
  kParticleSparkle = 1,
  kParticlePickupSparkle = 2,
  kParticleFootDust = 3,
  kParticleWallDebris = 4,
  kParticleBall = 5,
  kParticleLockDebris = 7,
  kParticleParkedVehicle = 8,
  kParticleVehicleShot = 9,
  kParticleRollingBall = 10,
  kParticleLaserBurst = 11,
  kParticleTransportCar = 12,
  kParticleFadeTimer = 14,
  kParticleSlideLeftStop = 15,
  kParticleSlideRightStop = 16,
  kParticleSlideShortStop = 17,
  kParticleWorldCritter = 18,
  kParticleTicketReward = 19,
  kParticleLifeReward = 20,
  kParticleTimeOutSlide = 21,
  kParticleExplosion = 22,
  kParticleBallSpawn = 23,
  kParticleBlobDebris = 24,
  kParticleRing = 25,
  kParticleLooseCoinFirst = 26,
  kParticleLooseCoinLast = 35,
  kParticleLooseGreatFairy = 36,
  kParticleLooseGold = 37,
  kParticleExplodingShot = 40,
  kParticleFreezingShot = 41,
  kParticleBomb = 42,
  kParticleHeavyShot = 43,
  kParticleLaserShot = 44,
  kParticleFloatingText = 45,
  kParticleFinishLine = 46,
  kParticleSpeechBubble = 47,
  kParticleLandingPuff = 48,
  kParticlePuff2 = 49,
  kParticleBumpPuff = 50,
  kParticleJumpPuff = 51,
  kParticleImpactStar = 52,
  kParticlePuff6 = 53,
  kParticleHurtPuff = 54,
  kParticleSpark = 55,
  kParticleBubble = 56,
  kParticleRainDrop = 57,
  kParticleSnowFlake = 58,
  kParticleSplash = 59,
  kParticleRocket = 60,
  kParticleAimedShot = 61,
  kParticleDeflectedShot = 62,
  kParticleDeflectFlash = 63,
};

// Pick-up tokens still to collect; a level load sets it to 0.
extern int32_t PickupsPending;

// The hero's touch box for the particle pass now running (or last run): the
// ridden vehicle's collision shape while the hero is in a vehicle (empty for
// a vehicle number without pictures), else HeroCollisionImage.
extern pf::Picture ParticleHeroBox;

// Creates one particle of kind at (x, y), appends it to ParticleList and sets
// the start values of its kind; param and text mean what the kind makes of
// them (a variant, an angle, a text line). Returns 0.
int32_t SpawnParticle(int32_t kind, int32_t x, int32_t y, int32_t param, const std::string& text);

// One update pass over ParticleList: every particle takes one step of its
// kind, and those that are done leave the list. Counts the rain drops and
// snow flakes into RainCount and SnowCount. Safe to run inside another pass
// (a message box shown from a step runs its own passes). Returns 0.
int32_t UpdateParticles();
