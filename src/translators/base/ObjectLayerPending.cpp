// TODO(loader): delete this file when ObjectLayer.cpp defines these
#include "translators/base/TranslatorBase.h"

void TranslatorBase::prepareObjectLayerData() {}

void TranslatorBase::sampleObjectLayerData(double, std::size_t) {}

bool TranslatorBase::compileObjectLayer()
{
    return false;
}
