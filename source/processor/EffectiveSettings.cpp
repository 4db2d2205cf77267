#include "VocalChannel.h"

void VocalChannelProcessor::computeEffective()
{
}
