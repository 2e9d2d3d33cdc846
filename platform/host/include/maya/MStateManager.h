// The states of the graphics pipeline that Viewport 2.0 draws with.
#pragma once

namespace MHWRender {

class MSamplerState {
public:
    enum TextureFilter { kMinMagMipPoint = 0, kMinMagMipLinear = 0x15 };
    enum TextureAddress { kTexWrap = 1, kTexMirror, kTexClamp, kTexBorder };
};

class MBlendState {
public:
    enum ChannelMask { kRGBChannels = 7, kAlphaChannel = 8, kRGBAChannels = 15 };
};

} // namespace MHWRender
