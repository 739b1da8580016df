#include "ui/SpinnerControl.h"

#include "engine/anim/Animator.h"
#include "ui/UIManager.h"

void SpinnerControl::StopStart() {
    if (engine::Animator* animator = spinnerAnimator.Get()) animator->SetBool("Stop", UIManager::Instance()->spinnerStop);
}

void SpinnerControl::StopEnd() {
    UIManager* ui = UIManager::Instance();
    // The prize goes with a stop the player asked for, once.
    if (!ui->spinnerStop) return;
    ui->spinnerStop = false;
    ui->OpenSpinnerRewardWindow();
}
