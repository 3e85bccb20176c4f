#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::ads {

// The second, directly used ads network, simulated: an SDK that is started, banner views and
// interstitials the game creates by placement id, loads, shows and disposes. Waits are real
// time, fed by the same driver as the mediation wrapper. Callbacks run from tick(), after the
// network's own state has changed, so they may create or dispose anything.
class AudienceNetwork {
public:
    struct Settings {
        float loadDelaySeconds = 2.0f;
        bool loadsFail = false;
        // Off: nothing loads or appears; a shown interstitial closes at once.
        bool advertsOn = true;
    };
    struct BannerCallbacks {
        std::function<void()> loaded;
        std::function<void(const std::string&)> failed;
        std::function<void()> impression;
        std::function<void()> click;
    };
    struct InterstitialCallbacks {
        std::function<void()> loaded;
        std::function<void()> closed;
        std::function<void(const std::string&)> failed;
        std::function<void()> impression;
        std::function<void()> click;
        std::function<void()> destroyedWithoutClose;
    };
    // A banner on screen: its top-left corner and size in the network's pixels, origin top left.
    struct ShownBanner {
        int view = 0;
        std::string placementId;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    static constexpr int bannerWidth = 320;

    static AudienceNetwork& instance();
    static void resetForTests();

    Settings& settings() { return settings_; }
    void startSdk(bool consent);
    int sdkStarts() const { return sdkStarts_; }
    bool consent() const { return consent_; }
    void setConsent(bool consent) { consent_ = consent; }
    void addTestDevice(const std::string& deviceId);
    const std::vector<std::string>& testDevices() const { return testDevices_; }
    void initialiseSettings() { settingsInitialised_ = true; }
    bool settingsInitialised() const { return settingsInitialised_; }

    // Banner views, known by the number createBanner gives.
    int createBanner(const std::string& placementId, int height);
    void loadBanner(int view, BannerCallbacks callbacks);
    // A loaded view goes on screen at (x, y); nothing for one not loaded.
    void showBanner(int view, int x, int y);
    void disposeBanner(int view);
    int liveBanners() const { return static_cast<int>(banners_.size()); }
    std::vector<ShownBanner> shownBanners() const;

    int createInterstitial(const std::string& placementId);
    void loadInterstitial(int ad, InterstitialCallbacks callbacks);
    // True when a loaded interstitial went on screen.
    bool showInterstitial(int ad);
    void disposeInterstitial(int ad);
    int interstitialLoads() const { return interstitialLoads_; }
    int interstitialShows() const { return interstitialShows_; }
    // The interstitial on screen, if any; the player closes it.
    bool interstitialOnScreen() const { return onScreen_ != 0; }
    // The one on screen; 0 for none.
    int interstitialShown() const { return onScreen_; }
    void close();

    void tick(float realSeconds);

private:
    struct Loadable {
        std::string placementId;
        bool loading = false;
        bool loaded = false;
        double loadEndsAt = 0;
    };
    struct BannerView : Loadable {
        int height = 0;
        bool shown = false;
        int x = 0;
        int y = 0;
        BannerCallbacks callbacks;
    };
    struct Interstitial : Loadable {
        InterstitialCallbacks callbacks;
    };

    AudienceNetwork() = default;
    void beginLoad(Loadable& ad);
    static std::unique_ptr<AudienceNetwork>& storage();

    Settings settings_;
    int sdkStarts_ = 0;
    bool consent_ = false;
    bool settingsInitialised_ = false;
    std::vector<std::string> testDevices_;
    double now_ = 0;
    int nextId_ = 1;
    std::map<int, BannerView> banners_;
    std::map<int, Interstitial> interstitials_;
    int onScreen_ = 0;
    int interstitialLoads_ = 0;
    int interstitialShows_ = 0;
};

} // namespace engine::ads
