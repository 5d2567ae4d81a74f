// Keeps the support library non-empty while it has no helpers of its own.
namespace zorvel_test_support_anchor {
int anchor = 0;
}
