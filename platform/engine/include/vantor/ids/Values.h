// The values that enum pins and attributes take, where callers have to spell them out. They are passed as ints.
#pragma once

namespace Vantor {

/// What an animation does after its last sample.
namespace AnimationType {
enum Id : int { Loop = 1, PingPong = 2, Once = 3 };
}

/// `Pin::CoordinateSpace`, `Pin::BiasCoordinateSpace`
namespace CoordinateSpace {
enum Id : int { World = 1, Object = 3, Normal = 4 };
}

/// `Pin::RotationOrder`, `Attr::RotationOrder`
namespace RotationOrder {
enum Id : int { Xyz, Xzy, Yxz, Yzx, Zxy, Zyx };
}

/// `Pin::ShutterAlignment`: where the open shutter lies relative to the frame's time.
namespace ShutterAlignment {
enum Id : int { Before = 1, Symmetric = 2, After = 3 };
}

/// `Pin::Mode` of the universal camera
namespace CameraMode {
enum Id : int { ThinLens = 1, Orthographic, Fisheye, Equirectangular, CubeMap };
}

/// `Pin::BorderMode`
namespace BorderMode {
enum Id : int { Wrap, Black, White, Clamp, Mirror };
}

/// `Pin::Interpolation` of the ramps
namespace Interpolation {
enum Id : int { Constant = 1, Linear, Cubic };
}

/// `Attr::OslCompileState`. Setting it to `Pending` asks for a compile at the next evaluation.
namespace OslCompileState {
enum Id : int { Pending, Succeeded, Failed };
}

/// `Attr::PixelFormat`: the layout of `Attr::Pixels`.
namespace PixelFormat {
enum Id : int { Rgba8 = 0, RgbaFloat = 2 };
}

/// `Attr::SubdivisionScheme`
namespace SubdivisionScheme {
enum Id : int { CatmullClark = 1, Loop, Bilinear };
}

/// `Attr::SubdivisionBoundary`
namespace SubdivisionBoundary {
enum Id : int { None = 1, EdgeOnly, EdgeAndCorner, AlwaysSharp };
}

/// `Attr::HairInterpolation`: what the W coordinate follows along a strand.
namespace HairInterpolation {
enum Id : int { Length, SegmentCount, HairWs };
}

/// `Attr::ScaleUnit`: the length that one unit of a volume file stands for.
namespace ScaleUnit {
enum Id : int {
    Millimeters = 1,
    Centimeters,
    Decimeters,
    Meters,
    Decameters,
    Hectometers,
    Kilometers,
    Inches,
    Feet,
    Yards,
    Furlongs,
    Miles,
    DazStudioUnit,
    PoserUnit,
};
}

/// The bits of `Pin::LightLinkMask` and `Pin::LightIdsMask`. Light pass n (1 to 8) has `FirstLightPass << (n - 1)`.
namespace LightMask {
enum Bits : int { Sun = 1, Environment = 2, FirstLightPass = 4, All = 0x3FF };
}

/// `Pin::CropSize` of a film that is not cropped, in both directions.
inline constexpr int uncroppedSize = 65535;

} // namespace Vantor
