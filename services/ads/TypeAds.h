#pragma once

// What moved the interstitial pacing.
enum class TypeAds { Interstitial = 0, Reward = 1 };
