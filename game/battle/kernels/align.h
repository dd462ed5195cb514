// Checks that the records the fast passes read have the layout those passes expect.
#pragma once

// 1 when every record the fast kernels read lies in memory as they expect.
int qx_asm_check_struct_align();
