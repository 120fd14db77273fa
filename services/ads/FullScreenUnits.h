// The full-screen unit kinds the placements combine.
#pragma once
#include "services/ads/InterstitialAds.h"
#include "services/ads/InterstitialVideoAds.h"
#include "services/ads/MediationInterstitialAds.h"
#include "services/ads/MediationVideoAds.h"
#include "services/ads/VideoAds.h"
