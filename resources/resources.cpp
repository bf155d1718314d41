// The artwork is compiled into this library; the translation unit only gives it a home.
namespace cv {
int resourcesAnchor()
{
    return 0;
}
} // namespace cv
