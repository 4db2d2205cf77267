#pragma once

// What one equaliser band is designed from, and the glide that leads a band
// from the design it has to a new one, so that a setting that moves in one
// step does not switch the filter in one step (which clicks).

// The inputs of one band's design; the broadband gain rides on band 0's
// numerator and is 1 on every other band.
struct EqBandDesign
{
    float frequencyHz = 0.0f;
    float q = 0.0f;
    float gainDb = 0.0f;
    double numeratorGain = 0.0;

    bool operator== (const EqBandDesign& other) const noexcept
    {
        return frequencyHz == other.frequencyHz && q == other.q && gainDb == other.gainDb
               && numeratorGain == other.numeratorGain;
    }
};

// A band's design on its way to a target over a fixed number of samples, in
// equal steps of what is heard: the gain in dB, the frequency, the Q and the
// broadband gain in proportion (geometrically). The last step lands exactly on
// the target, so a band at rest is designed from exactly its settings.
class EqBandGlide
{
public:
    // The band takes the design at once; nothing moves.
    void jumpTo (const EqBandDesign& design) noexcept;

    // Starts a move from the design the band has now (mid-way through a glide
    // too) to the target over numSamples. A glide of no samples, or one whose
    // ends have a value that cannot move in proportion (zero or negative; no
    // parameter range reaches one), jumps.
    void glideTo (const EqBandDesign& target, int numSamples) noexcept;

    // Moves on by numSamples and returns the design for them: where the glide
    // stands at their end, so the first stretch already moves and the last
    // one is the target.
    const EqBandDesign& advance (int numSamples) noexcept;

    bool isMoving() const noexcept { return done < length; }
    const EqBandDesign& applied() const noexcept { return current; }
    const EqBandDesign& target() const noexcept { return to; }

private:
    EqBandDesign from, to, current;
    int length = 0;
    int done = 0;
};
