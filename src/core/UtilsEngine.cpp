// The utilities that work on engine nodes.
#include "core/Utils.h"

#include <maya/MFileObject.h>
#include <maya/MStringArray.h>
#include <vantor/ApiNodeGraph.h>

#include <algorithm>
#include <cmath>

using namespace Vantor;

namespace Utils {
namespace {

using Vector = Vec3<float>;

Vector cross(const Vector& a, const Vector& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A vector too short to have a direction stays as it is.
Vector normalized(const Vector& v)
{
    // The limit is on the squared length, so it stands for a length of 1e-10. The negated test
    // also sends NaN down this branch.
    const float squaredLength = v.x * v.x + v.y * v.y + v.z * v.z;
    if (!(squaredLength > 1e-20))
        return v;
    const float length = std::sqrt(squaredLength);
    return {v.x / length, v.y / length, v.z / length};
}

// A positive angle turns clockwise as seen from +z: (0, 1, 0) turned by a quarter circle becomes
// (1, 0, 0).
Vector turnedAboutZ(const Vector& v, float angle)
{
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {v.x * cosine + v.y * sine, -v.x * sine + v.y * cosine, v.z};
}

// Maps the square -1..1 at z = 1 to the rectangle of these half extents one unit in front of the camera.
Matrix<float> projectorMatrix(const ApiNode& camera, float upAngle, float halfWidth, float halfHeight)
{
    const Vector position = camera.getPinFloat3(Pin::Position);
    const Vector target = camera.getPinFloat3(Pin::Target);
    const Vector roughUp = camera.getPinFloat3(Pin::Up);

    const Vector view = normalized({target.x - position.x, target.y - position.y, target.z - position.z});
    // Up only has to be roughly right: the first cross product gives a left axis square to the
    // view, and the second an exact up. Looking along -z with up +y, left is -x.
    const Vector left = normalized(cross(normalized(upAngle != 0 ? turnedAboutZ(roughUp, upAngle) : roughUp), view));
    const Vector up = normalized(cross(view, left));
    // The columns are right (left negated), up, view and position. For a camera at the origin
    // looking along -z with up +y, the point (1, 1, 1) lands at (halfWidth, halfHeight, -1).
    return {{{-halfWidth * left.x, halfHeight * up.x, view.x, position.x},
             {-halfWidth * left.y, halfHeight * up.y, view.y, position.y},
             {-halfWidth * left.z, halfHeight * up.z, view.z, position.z}}};
}

// Uses the film settings already connected, and otherwise creates them inside the target. The
// result can be null, which the caller checks for.
ApiNode* filmSettingsOf(ApiNode& target)
{
    ApiNode* film = target.inputNode(Pin::FilmSettings);
    if (film && film->type() == Type::FilmSettings)
        return film;
    return target.createInternal(Pin::FilmSettings, Type::FilmSettings);
}

} // namespace

void mapImageTexToCamera(ApiNode* texture, ApiNode* camera, ApiNode* target, bool fitVertically, float scaleX,
                         float scaleY, float upAngle)
{
    const ApiNode* film = filmSettingsOf(*target);
    const Vec2<int> resolution = film ? film->getPinInt2(Pin::Resolution) : Vec2<int>{};
    // The width is a divisor below, and missing film settings arrive here as zero.
    if (resolution.x <= 0)
        return;

    // The field of view is the full horizontal angle in degrees. At 90 degrees halfWidth is 1, and
    // a 1920 x 1080 film makes halfHeight 0.5625.
    float halfWidth = std::tan(camera->getPinFloat(Pin::Fov) * 0.5f * 3.1415927f / 180.0f);
    float halfHeight = static_cast<float>(resolution.y) * halfWidth / static_cast<float>(resolution.x);
    if (fitVertically) {
        const Vec2<int> size = texture->getInt2(Attr::Size);
        // Height stays at the frame's, and width follows the image: a square image in that example
        // gets a halfWidth of 0.5625 too. The lower bound of 1 prevents division by zero for an
        // image without a size.
        halfWidth = static_cast<float>(std::max(size.x, 1)) * halfHeight / static_cast<float>(std::max(size.y, 1));
    }
    if (scaleX > 0)
        halfWidth *= scaleX;
    if (scaleY > 0)
        halfHeight *= scaleY;

    // Gives the texture its own transform node, whose value the last line sets.
    texture->createInternal(Pin::Transform, Type::TransformValue);
    ApiNode* projection = texture->createInternal(Pin::Projection, Type::PerspectiveProjection);
    if (!projection)
        return;
    projection->setPinValue(Pin::CoordinateSpace, int{CoordinateSpace::World});
    projection->setPinValue(Pin::Transform, projectorMatrix(*camera, upAngle, halfWidth, halfHeight));

    // The lens shift moves the image in the texture's own 2D space, as a translation in the last
    // column, and so stays out of the projector matrix.
    const Vec2<float> shift = camera->getPinFloat2(Pin::LensShift);
    texture->setPinValue(Pin::Transform, Matrix<float>{{{1, 0, 0, shift.x}, {0, 1, 0, shift.y}, {0, 0, 1, 0}}});
}

bool getArchiveName(const MString& path, bool shortName, bool unresolvedName, MString& name)
{
    // Only a full, unresolved name is the path as given. With shortName set, unresolvedName makes
    // no difference: the result is the file name of the resolved path.
    if (unresolvedName && !shortName) {
        name = path;
        return true;
    }
    MFileObject file;
    if (!file.setRawFullName(path))
        return false;
    name = shortName ? file.resolvedName() : file.resolvedFullName();
    return true;
}

// Sub-graphs append to the same array through recursion, so the files come out in the order of the
// walk, and one that two nodes name appears twice.
bool collectFilesFromGraph(const ApiNodeGraph* graph, MStringArray& files, bool shortName, bool unresolvedName,
                           bool markSequence)
{
    ApiItemArray items;
    graph->getOwnedItems(items);
    for (const ApiItem* item : items) {
        if (item->isGraph()) {
            collectFilesFromGraph(item->toGraph(), files, shortName, unresolvedName, markSequence);
            continue;
        }
        const std::string path = item->hasAttr(Attr::FileName) ? item->getString(Attr::FileName) : "";
        MString name;
        // Paths that Maya refuses or resolves to nothing are left out. With markSequence "a.png"
        // is added as "a.png*".
        if (!path.empty() && getArchiveName(path.c_str(), shortName, unresolvedName, name) && name.length() > 0)
            files.append(markSequence ? name + "*" : name);
    }
    return true;
}

} // namespace Utils
