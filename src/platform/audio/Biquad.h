#pragma once

namespace engine {

// A second-order filter (the usual audio-cookbook low-, high- and band-pass shapes) for the clip
// synthesiser. Retuning keeps the filter's state, so a sweeping formant or a closing low-pass
// glides instead of clicking.
class Biquad {
public:
    static Biquad lowPass(float frequency, float q, int sampleRate);
    static Biquad highPass(float frequency, float q, int sampleRate);
    // Peak gain 1 at `frequency`; `q` sets how narrow the band is.
    static Biquad bandPass(float frequency, float q, int sampleRate);

    void setLowPass(float frequency, float q);
    void setHighPass(float frequency, float q);
    void setBandPass(float frequency, float q);
    float process(float x);

private:
    explicit Biquad(int sampleRate) : sampleRate_(sampleRate) {}
    void set(float b0, float b1, float b2, float a0, float a1, float a2);
    // Cosine and alpha of the cookbook's formulas; the frequency is kept below Nyquist.
    void shape(float frequency, float q, float& cosine, float& alpha) const;

    int sampleRate_;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

} // namespace engine
