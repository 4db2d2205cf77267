#include "DorvalinEditor.h"

#include "MeterCells.h"
#include "processor/VocalChannel.h"

namespace
{
constexpr float kLevelFallFactor = 0.25f;      // a falling level loses a quarter of the distance per tick
constexpr float kPeakFallDbPerTick = 0.5f;
constexpr float kClipThresholdDb = -0.5f;
constexpr int kClipHoldTicks = 15;
constexpr float kExpanderReturnFactor = 0.3f;
constexpr float kReductionFallFactor = 0.25f;
constexpr float kAgcSmoothing = 0.25f;

// Rises at once, falls by a fraction of the remaining distance.
void riseAtOnceFallSmoothly (float& display, float target, float fallFactor)
{
    if (display < target)
        display = target;
    else
        display += fallFactor * (target - display);
}

void holdPeak (float& display, float hold)
{
    if (display < hold)
        display = hold;
    else
        display -= kPeakFallDbPerTick;
}

void countDown (int& ticks)
{
    if (ticks > 0)
        --ticks;
}

void holdClipLamp (int& ticks, bool clipped)
{
    if (clipped)
        ticks = kClipHoldTicks;
    else
        countDown (ticks);
}
} // namespace

void DorvalinEditor::timerCallback()
{
    advanceMeters();
    repaint();
}

void DorvalinEditor::advanceMeters()
{
    using namespace meter_cells;
    auto& p = processorRef;

    const float inPeak = load (p.inPeakDb, kSilentDb);
    const float outPeak = load (p.outPeakDb, kSilentDb);
    const float inHold = take (p.inPeakHoldDb);
    const float outHold = take (p.outPeakHoldDb);
    const float expGain = load (p.expGainDb, 0.0f);
    const float totalGr = load (p.totalGrDb, 0.0f);

    riseAtOnceFallSmoothly (dispInLevelDb, inPeak, kLevelFallFactor);
    riseAtOnceFallSmoothly (dispOutLevelDb, outPeak, kLevelFallFactor);

    holdPeak (dispInPeakDb, inHold);
    holdPeak (dispOutPeakDb, outHold);

    // With the limiter on the output cannot clip, so its lamp only finishes counting down.
    const bool limiterOn = VocalChannelProcessor::readBool (p.limiterParam, false);
    holdClipLamp (inClipHold, inHold >= kClipThresholdDb);
    holdClipLamp (outClipHold, outHold >= kClipThresholdDb && ! limiterOn);

    // Deeper expansion shows at once (the gain is 0 or below).
    if (expGain < dispExpGainDb)
        dispExpGainDb = expGain;
    else
        dispExpGainDb += kExpanderReturnFactor * (expGain - dispExpGainDb);

    // With no block since the last tick the reduction falls back to 0, even if
    // the cell still holds the last block's value.
    const float reductionTarget = inHold <= kSilentDb ? 0.0f : totalGr;
    riseAtOnceFallSmoothly (dispTotalGrDb, reductionTarget, kReductionFallFactor);

    dispAgcPos += kAgcSmoothing * (load (p.agcPos, 0.0f) - dispAgcPos);

    // A readout keeps showing the gain while its knob is dragged.
    if (dragTarget != dragInGain)
        countDown (inGainReadoutTicks);
    if (dragTarget != dragOutGain)
        countDown (outGainReadoutTicks);
}
